// The 3DPrinterOS client's readers of the cloud's answers: the status
// answer (a job to fetch, a command), the two registration answers, the job
// queue, and the log's copy of an answer with its tokens hidden.
#include "FuzzSupport.h"
#include "sparkCloud/mySpark.h"

#include <QByteArray>
#include <cstdint>

namespace {
mySpark *client = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    client = new mySpark(QStringLiteral("/opt/project/sparkCloud/tokenNew.txt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), int(size));
    client->readStatusAnswer(body);
    QList<queued_job_t> jobs;
    mySpark::readJobList(body, jobs);
    QJsonObject answer;
    mySpark::readRegistrationAnswer(body, "registration_code", &answer);
    mySpark::readRegistrationAnswer(body, "auth_token", &answer);
    client->forLog(body);
    return 0;
}
