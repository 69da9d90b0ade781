// The controller's spool-tag and filament flows: the tag reader and its
// thread, the current spool record and the pages it feeds, the length the
// running job uses written back to the tag, and the filament pages.
#include "manager/HostManager.h"

#include "CReadRfidInfo/CReadRfidInfo.h"
#include "StatusManager/StatusManager.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classParts/SettingsPage/HotKeysPoints.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "manager/BuildManager.h"
#include "manager/FilamentTypes.h"
#include "serial/SerialObject.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

constexpr unsigned kRunoutLine = 23;     // 1: filament present

// The reader looks for written requests every 5 s and then searches for a
// tag 40 times 500 ms apart; a result later than that and a margin for the
// write itself is taken as lost.
constexpr int kTagEditorWriteBoundMs = 5000 + 40 * 500 + 10000;

// Whether the tag would keep this record as the printer later reads it:
// text wider than its field is cut (the editor leaves that to the layout),
// the year is kept modulo 256, but every other number must come back as it
// was (a multiplier within one step of the field's precision, since the
// layout truncates), and the record as read back must pass the reader's own
// check. why names the first fault.
bool tagWouldKeep(const rfid_Message_List &r, QString *why)
{
    // Encoding the record and decoding it again gives the values a later read would deliver, so
    // everything below compares the entered values with that copy before anything is written.
    const rfid_Message_List back = rfid_Message_List::fromTagBytes(r.toTagBytes());
    // The record as entered is checked first, so a plain entry fault is reported as such, and the
    // "on the tag: " prefix marks only faults that appear through the conversion.
    if (!r.isSound(why))
        return false;
    if (!back.isSound(why)) {
        *why = QStringLiteral("on the tag: ") + *why;
        return false;
    }
    // The year is masked before the comparison because the tag keeps only its low byte: 2030 &
    // 0xFF is 238, which matches a stored 238. The other integers are compared unmasked, so one
    // that does not fit its field shows up as a difference.
    const struct { const char *name; int value; int stored; } ints[] = {
        {"version_number", r.version_number, back.version_number},
        {"manufacturer", r.manufacturer, back.manufacturer},
        {"year", r.year & 0xFF, back.year},
        {"month", r.month, back.month},
        {"day", r.day, back.day},
        {"extruder_min_temp", r.extruder_min_temp, back.extruder_min_temp},
        {"extruder_max_temp", r.extruder_max_temp, back.extruder_max_temp},
        {"extruder_def_temp", r.extruder_def_temp, back.extruder_def_temp},
        {"plate_min_temp", r.plate_min_temp, back.plate_min_temp},
        {"plate_max_temp", r.plate_max_temp, back.plate_max_temp},
        {"plate_def_temp", r.plate_def_temp, back.plate_def_temp},
        {"chamber_fan_control_min_temp", r.chamber_fan_control_min_temp, back.chamber_fan_control_min_temp},
        {"chamber_fan_control_max_temp", r.chamber_fan_control_max_temp, back.chamber_fan_control_max_temp},
        {"chamber_fan_control_def_temp", r.chamber_fan_control_def_temp, back.chamber_fan_control_def_temp},
        {"fan_control_speed", r.fan_control_speed, back.fan_control_speed},
        {"remain_length", r.remain_length, back.remain_length},
        {"safe", r.safe, back.safe}};
    for (const auto &f : ints) {
        if (f.value != f.stored) {
            *why = QStringLiteral("%1 %2 would read back as %3").arg(QLatin1String(f.name)).arg(f.value).arg(f.stored);
            return false;
        }
    }
    // step is the smallest difference the field can hold. An entered 1.25 that comes back as 1.2
    // with step 0.1 differs by 0.05 and passes, while a value cut at the field's limit differs by
    // more and is refused.
    const struct { const char *name; float value; float stored; float step; } mps[] = {
        {"print_speed_mp", r.print_speed_mp, back.print_speed_mp, 0.1f},
        {"extruder_mp", r.extruder_mp, back.extruder_mp, 0.01f},
        {"print_timer_mp", r.print_timer_mp, back.print_timer_mp, 0.1f}};
    for (const auto &m : mps) {
        // The factor 1.001 leaves room for float rounding, so a difference of exactly one step is
        // not refused by accident.
        if (qAbs(m.value - m.stored) > m.step * 1.001f) {
            *why = QStringLiteral("%1 %2 would read back as %3")
                       .arg(QLatin1String(m.name)).arg(double(m.value)).arg(double(m.stored));
            return false;
        }
    }
    return true;
}

// Shorthand for the one shared StatusManager; the object is not owned here.
StatusManager *statusHub()
{
    return Singleton<StatusManager>::instance();
}

// A failed read of the runout switch counts as filament present.
bool filamentPresent()
{
    unsigned value = 1;
    if (gpio_get_value(kRunoutLine, &value) < 0)
        return true;
    return value != 0;
}

}  // namespace

// ---- the record and the reader

void HostManager::rfidInfoInit()
{
    // Fills the existing record in place, so m_rfid_info must already point at one when this runs.
    rfid_Message_List &r = *m_rfid_info;
    FilamentTypes::fillUntaggedRecord(r);
}

// Reloads the saved print values into m_latestPara and passes the matching limits to the values
// page. slot_rfid_return_data calls it first because whichFilamentType later compares the tag with
// this text.
void HostManager::getLatestParaList()
{
    PickSettingsConf settings;
    m_latestPara = settings.getLatestPrintPara();
    printf("getLatestParaList para : %s\n", qPrintable(m_latestPara));
    fflush(stdout);
    getRangeForTemperature();
}

// Looks up the limits by the type text in field 0 of m_latestPara. If that text cannot be split
// into fields, the page keeps the limits it already has.
void HostManager::getRangeForTemperature()
{
    QStringList fields;
    if (!FilamentTypes::latestParaFields(m_latestPara, &fields))
        return;
    printf("list filament type : %s\n", qPrintable(fields.at(0)));
    fflush(stdout);
    const FilamentTypes::Range r = FilamentTypes::rangeForTypeText(fields.at(0));
    // The setter takes each maximum before its minimum; swapping a pair would compile without
    // complaint.
    m_setAndViewRFID.setRangeForTemperature(r.nozzleMax, r.nozzleMin, r.plateMax, r.plateMin);
}

// Builds the reader as a worker living in its own thread. Requests go to it as signals and results
// come back as signals, so the slots on each side run in their own object's thread and the
// interface does not wait for the tag.
void HostManager::rfidInit()
{
    m_buildingView->setIsReadRFID(false);
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    m_readRfidInfo = new CReadRfidInfo();
    m_rfidThread = new QThread();
    m_readRfidInfo->moveToThread(m_rfidThread);
    connect(m_rfidThread, &QThread::started, m_readRfidInfo, &CReadRfidInfo::slot_startConnectRFID);
    connect(m_readRfidInfo, &CReadRfidInfo::sig_connectRfid, this, &HostManager::slot_rfid_isConnect);
    connect(this, &HostManager::sig_FindReadCard, m_readRfidInfo, &CReadRfidInfo::slot_FindReadCard);
    connect(this, &HostManager::sig_FindWriteCard, m_readRfidInfo, &CReadRfidInfo::slot_FindWriteCard);
    connect(m_readRfidInfo, &CReadRfidInfo::sig_cardTypeUid, this, &HostManager::slot_rfid_return_type);
    connect(m_readRfidInfo, &CReadRfidInfo::sig_readFinished, this, &HostManager::slot_rfid_return_data);
    connect(m_readRfidInfo, &CReadRfidInfo::sig_writeFinished, this, &HostManager::slot_writeResult);
    // Started only after all the connections are made: started sets off slot_startConnectRFID, and
    // its answer would be lost if slot_rfid_isConnect were not yet connected.
    m_rfidThread->start(QThread::InheritPriority);
    // Emitted directly and not through slot_hostSendFilamentType, so the prompt is shown without
    // becoming the record's type.
    emit sig_hostSendFilamentType(Capitals::of(g_TextManager[T_MUSTSELECT]));
}

// Hands the current record to the print workflow and the pages that show it.
void HostManager::publishRecord()
{
    m_buildingView->setRfidInfo(m_rfid_info, m_rfid_info->filament_type);
    m_displayRfidPage.setRfidList(m_rfid_info);
    m_buildingView->setInitMachineButton(true);
    // Also writes the type back into the record. The slot takes its argument by value, so passing
    // the record's own field is fine.
    slot_hostSendFilamentType(m_rfid_info->filament_type);
    m_preheatPage.setHeatTemp(m_rfid_info->extruder_def_temp, m_rfid_info->plate_def_temp,
                              m_rfid_info->chamber_fan_control_def_temp);
    m_filamentPage.setExtruderTemp(m_rfid_info->extruder_def_temp);
}

void HostManager::findReadCardLater(int ms)
{
    // Asked for now: a wait closed before the read begins calls it off too.
    m_readRfidInfo->allowRead();
    // Only the emission is delayed. A cancelRead in the meantime does not stop the timer, so the
    // signal still goes out and it is up to the reader to drop it. With this as context the shot
    // is discarded if the manager is destroyed first.
    QTimer::singleShot(DeviceRoot::scaledMs(ms), this, [this] { emit sig_FindReadCard(); });
}

// Handles the result of the reader's start. A connected reader gets its first read 200 ms later
// (scaled); with or without a reader, the last saved values are then restored if filament is
// loaded, so the pages have a type to show before a tag is read.
void HostManager::slot_rfid_isConnect(bool ok)
{
    if (ok) {
        qWarning() << " ------- connect card ok";
        m_isReadRFID = false;
        findReadCardLater(200);
        m_isConnectRfid = true;
    } else {
        qDebug() << " ------- connect card fail";
        m_isConnectRfid = false;
    }
    // With no filament loaded, the remembered type would describe a spool that is not there, so
    // the saved values are not applied.
    if (!filamentPresent()) {
        m_startUpGetFilamentOut = true;
        return;
    }
    QStringList fields;
    // These values stand until a read succeeds: slot_rfid_return_data then replaces the whole
    // record, while a failed read leaves it untouched.
    if (FilamentTypes::latestParaFields(m_latestPara, &fields)) {
        FilamentTypes::applyLatestPara(fields, m_rfid_info);
        publishRecord();
    }
}

void HostManager::slot_rfid_return_type(QString type, QString uid)
{
    qDebug() << __FILE__ << __FUNCTION__ << type << uid;
    // A placeholder for the display, emitted directly so that the record's filament_type is not
    // overwritten with it.
    emit sig_hostSendFilamentType(QStringLiteral("Read..."));
    m_aboutPage.getUid(uid);
}

// Takes the result of a read. A failure only resets flags; a success replaces the controller's
// record, shows it, lets whichFilamentType put the user's saved adjustments over it and finally
// sets the tag's own limits on the values page.
void HostManager::slot_rfid_return_data(bool ok)
{
    getLatestParaList();
    m_filamentPage.setIsDetectRfid(ok);
    if (!ok) {
        // The write-back mark is dropped even when the read fails; otherwise the next ordinary
        // read would be taken for the one that follows a job.
        m_isCompleteWriteRfid = false;
        m_isReadRFID = false;
        m_buildingView->setIsReadRFID(false);
        return;
    }
    m_isReadRFID = true;
    m_buildingView->setIsReadRFID(true);
    // backFromFilament uses this to choose the closing page of a filament change;
    // slot_filamentStartReadCard clears it at the start of each wait.
    m_filamentIsReadCard = true;
    // The controller keeps its own copy of the record: the reader's threads
    // replace theirs on every read and write, this one changes only here.
    *m_rfid_info = m_readRfidInfo->readInfo();

    // This read follows the last write-back of a job. It refreshes the editor and the type and
    // uses up the mark, but leaves m_readFilamentLength and a pending retry alone.
    if (m_isCompleteWriteRfid) {
        m_displayRfidPage.setRfidList(m_rfid_info);
        slot_hostSendFilamentType(m_rfid_info->filament_type);
        m_isCompleteWriteRfid = false;
    } else {
        publishRecord();
        // A retry is confirmed only after publishRecord, so the print workflow already holds the
        // new record when it is told. Clearing the flag first makes the confirmation happen once
        // per request.
        if (m_isRetryRfid) {
            m_isRetryRfid = false;
            m_buildingView->setIsRetry(true);
        }
        m_readFilamentLength = m_rfid_info->remain_length;
    }

    // Logged before whichFilamentType runs, so the log shows what the tag delivered and not the
    // user's adjustments.
    const rfid_Message_List &r = *m_rfid_info;
    qDebug() << " version = " << r.version_number;
    qDebug() << " part_number = " << r.part_number;
    qDebug() << " manufacturer = " << r.manufacturer;
    qDebug() << " year = " << r.year;
    qDebug() << " month = " << r.month;
    qDebug() << " day = " << r.day;
    qDebug() << " filament_type = " << r.filament_type;
    qDebug() << " filament_color = " << r.filament_color;
    qDebug() << " extruder_min_temp = " << r.extruder_min_temp;
    qDebug() << " extruder_max_temp = " << r.extruder_max_temp;
    qDebug() << " extruder_def_temp = " << r.extruder_def_temp;
    qDebug() << " plate_min_temp = " << r.plate_min_temp;
    qDebug() << " plate_max_temp = " << r.plate_max_temp;
    qDebug() << " plate_def_temp = " << r.plate_def_temp;
    qDebug() << " chamber_fan_control_min_temp = " << r.chamber_fan_control_min_temp;
    qDebug() << " chamber_fan_control_max_temp = " << r.chamber_fan_control_max_temp;
    qDebug() << " chamber_fan_control_def_temp = " << r.chamber_fan_control_def_temp;
    qDebug() << " fan_control_speed = " << r.fan_control_speed;
    qDebug() << " print_speed_mp = " << r.print_speed_mp;
    qDebug() << " extruder_mp = " << r.extruder_mp;
    qDebug() << " print_timer_mp = " << r.print_timer_mp;
    qDebug() << " remain_length = " << r.remain_length;
    qDebug() << " safe = " << r.safe;

    whichFilamentType(m_rfid_info->filament_type);
    // Set last, so these limits replace the ones getLatestParaList derived from the saved type at
    // the top.
    m_setAndViewRFID.setRangeForTemperature(m_rfid_info->extruder_max_temp, m_rfid_info->extruder_min_temp,
                                            m_rfid_info->plate_max_temp, m_rfid_info->plate_min_temp);
}

// Decides whether the saved adjustments belong to the spool in the record. On a match they are
// applied to the record and published again; otherwise the record's values overwrite the saved
// ones. Without usable saved fields nothing changes. type is a copy because the record it came
// from may change on the way.
void HostManager::whichFilamentType(QString type)
{
    printf("whichFilamentType : %s\n", qPrintable(type));
    fflush(stdout);
    QStringList fields;
    if (!FilamentTypes::latestParaFields(m_latestPara, &fields))
        return;
    PickSettingsConf settings;
    // The saved text has to contain the tag's type, in any case: a saved "PLA+" matches a tag
    // "pla", but a saved "PLA" does not match a tag "PLA+". An empty type is contained in every
    // text and so counts as a match.
    if (!fields.at(0).contains(type, Qt::CaseInsensitive)) {
        printf("------- !=true para\n");
        fflush(stdout);
    } else {
        printf("------- == true  \n");
        fflush(stdout);
        // The user's adjustments for this type win over the tag's defaults.
        FilamentTypes::applyLatestPara(fields, m_rfid_info);
    }
    // After these four calls the stored adjustments agree with the record in both cases: the
    // user's values on a match, the tag's on a mismatch.
    settings.setAdjNozzleTemp(m_rfid_info->extruder_def_temp);
    settings.setAdjPlateTemp(m_rfid_info->plate_def_temp);
    settings.setAdjPrintSpeed(m_rfid_info->print_speed_mp);
    settings.setAdjFanSpeed(m_rfid_info->fan_control_speed);
    // fields and type are local copies, so this test gives the same answer as the one above even
    // though the record may have changed. The pages were fed before the adjustments were applied
    // and have to be fed again.
    if (fields.at(0).contains(type, Qt::CaseInsensitive)) {
        qDebug() << "adjusted values:" << m_rfid_info->extruder_def_temp << m_rfid_info->plate_def_temp
                 << m_rfid_info->print_speed_mp << m_rfid_info->fan_control_speed;
        publishRecord();
    }
}

// Keeps the type the same in the record, the values page, the print workflow and the signal's
// listeners. The old type stored on the values page is what slot_backFromSetRfid sends out again
// when a choice is abandoned.
void HostManager::slot_hostSendFilamentType(QString type)
{
    m_rfid_info->filament_type = type;
    m_setAndViewRFID.setOldFilamentType(type);
    m_buildingView->setFilamentType(type);
    emit sig_hostSendFilamentType(type);
}

// ---- values the user saves

void HostManager::saveUserValues(int code, int nozzle, int plate, float speedMp, int fan)
{
    // Without a known type the record, the status bar and the print
    // workflow would be left with no type at all.
    if (!FilamentTypes::isKnownCode(code)) {
        // The refusal comes before any assignment, so the record, the stored settings and the
        // pages stay as they were.
        qWarning() << "print values for an unknown filament type code refused:" << code;
        return;
    }
    m_rfid_info->extruder_def_temp = nozzle;
    m_rfid_info->plate_def_temp = plate;
    m_rfid_info->print_speed_mp = speedMp;
    m_rfid_info->fan_control_speed = fan;
    // The name is built from the code together with the four saved values, and is stored after
    // applyTypeFields so that it is the type text that remains in the record.
    const QString name = FilamentTypes::savedName(code, nozzle, plate, speedMp, fan);
    FilamentTypes::applyTypeFields(code, m_rfid_info);
    m_rfid_info->filament_type = name;
    slot_hostSendFilamentType(name);
    PickSettingsConf settings;
    // Stored as well as put in the record, so that the adjustments outlast the record, which the
    // next successful read replaces.
    settings.setAdjNozzleTemp(nozzle);
    settings.setAdjPlateTemp(plate);
    settings.setAdjPrintSpeed(speedMp);
    settings.setAdjFanSpeed(fan);
    m_buildingView->setRfidInfo(m_rfid_info, name);
    m_displayRfidPage.setRfidList(m_rfid_info);
    m_preheatPage.setHeatTemp(nozzle, plate, m_rfid_info->chamber_fan_control_def_temp);
    m_filamentPage.setExtruderTemp(nozzle);
    qDebug() << __FILE__ << __FUNCTION__ << name << nozzle << plate << speedMp << fan;
}

void HostManager::slot_getValueFormBuild(int code, int nozzle, int plate, float speedMp, int fan)
{
    saveUserValues(code, nozzle, plate, speedMp, fan);
}

void HostManager::slot_saveFromViewRfid(int code)
{
    // The page holds the print speed in percent and the record a multiplier, so 100 on the page is
    // saved as 1.
    saveUserValues(code, m_setAndViewRFID.getPrintNozzleTemp(), m_setAndViewRFID.getPrintPlateTemp(),
                   m_setAndViewRFID.getPrintPrintSpeed() / 100, m_setAndViewRFID.getPrintFanSpeed());
    m_canPrint = true;
    m_buildingView->setInitMachineButton(true);
}

// ---- the length the job uses, written back to the tag

void HostManager::slot_building_writeRfid(double value, bool flag, bool isG90)
{
    writeRfid(value, flag, isG90);
}

// Deducts what the job has used since the last call and asks the reader to write the result. value
// is a running total, so only the growth over m_oldExtruderField counts: with value 1230 the field
// is 123, and with an old field of 120 the remaining length drops by 3, from 500 to 497. flag
// marks the job's last write-back.
void HostManager::writeRfid(double value, bool flag, bool isG90)
{
    // Stored before the connection check, and read later by slot_writeResult and
    // slot_rfid_return_data to tell a job's last write-back from a write by the editor.
    m_isCompleteWriteRfid = flag;
    if (!m_isConnectRfid) {
        qDebug() << " m_isConnectRfid : " << m_isConnectRfid;
        return;
    }
    // A total below zero (a retraction or an unload right after an extruder
    // reset) has taken nothing off the spool.
    const int field = value > 0 ? FilamentTypes::doubleToInt(value / 10) : 0;
    // Zero means there is no countable total yet. Such a call writes nothing unless it is the last
    // one, which is handled at the end.
    if (field != 0) {
        qDebug() << "now : " << field << "   old:" << m_oldExtruderField;
        if (field != m_oldExtruderField) {
            // A smaller total than before (an extruder reset the link did
            // not report) is a new base, never filament given back.
            const int used = qMax(0, field - m_oldExtruderField);
            m_rfid_info->remain_length = qMax(0, m_rfid_info->remain_length - used);
            // The record is handed over before the request is emitted, because the signal carries
            // only an address and a length and not the data.
            m_readRfidInfo->setRfidMessage(m_rfid_info);
            qDebug() << "  --  remain_length : " << m_rfid_info->remain_length;
            m_buildingView->setRemainLength(m_rfid_info->remain_length);
            // The base follows the total downwards too: with an old field of 300 and a new one of
            // 5, nothing is deducted now, and a later 8 deducts 3.
            m_oldExtruderField = field;
            // Only the tail range is requested during a job; the tag editor is the one that writes
            // the whole record.
            emit sig_FindWriteCard(rfid_Message_List::TailAddress, rfid_Message_List::TailLength);
        } else if (flag) {
            // The job's last write-back always reaches the tag, so that the
            // read after it finds the tag as the job left it.
            m_readRfidInfo->setRfidMessage(m_rfid_info);
            emit sig_FindWriteCard(rfid_Message_List::TailAddress, rfid_Message_List::TailLength);
        }
        // The next total is expected to start from zero, so with the base cleared a following
        // field of 7 deducts all 7.
        if (isG90)
            m_oldExtruderField = 0;
    } else if (flag) {
        // A last write-back without a countable total still takes one unit off, for example 200
        // becomes 199, and stops at zero.
        m_rfid_info->remain_length = qMax(0, m_rfid_info->remain_length - 1);
        m_readRfidInfo->setRfidMessage(m_rfid_info);
        emit sig_FindWriteCard(rfid_Message_List::TailAddress, rfid_Message_List::TailLength);
    }
}

// Called when the extruder total starts again: the base returns to zero so the next total is
// deducted in full, and an outstanding last write-back is no longer treated as one.
void HostManager::slot_setEplaseZero()
{
    m_oldExtruderField = 0;
    m_isCompleteWriteRfid = false;
}

// Sorts write results into three cases: during a job they are ignored, after a job's last
// write-back the tag is read again, and otherwise the result belongs to the tag editor, which is
// told the outcome.
void HostManager::slot_writeResult(bool ok)
{
    qDebug() << "  slot_writeResult :" << ok;
    if (m_serialObj->isPrinterPrinting())
        return;
    // The reader serves write requests one after the other (the writer looks
    // for them every 5 s). While another is still waiting or being written,
    // this result is not the last one: the tag is read again only after the
    // last, so the read finds the tag as the last write-back left it.
    const bool moreToWrite = m_readRfidInfo->isWritingRfid();
    // ok is not looked at here, since the new read shows what the tag really holds. The mark stays
    // set on purpose: slot_rfid_return_data needs it to recognise that read, and clears it.
    if (m_isCompleteWriteRfid) {
        if (moreToWrite)
            return;
        m_isReadRFID = false;
        findReadCardLater(2000);
        return;
    }
    // A result has arrived, so the time limit must not report a failure afterwards. The timer
    // exists only once the editor has started a write.
    if (m_tagEditorWriteBound)
        m_tagEditorWriteBound->stop();
    if (!ok) {
        m_displayRfidPage.writeIsSuccess(false);
        return;
    }
    qDebug() << " ------  write card success";
    m_displayRfidPage.writeIsSuccess(true);
    // The editor has its answer already; only the new read waits until no further write is
    // pending.
    if (moreToWrite)
        return;
    m_isReadRFID = false;
    findReadCardLater(2000);
}

// ---- reads on request

void HostManager::slot_filamentStartReadCard()
{
    // Clears the outcome of any earlier read, so that backFromFilament shows the tag page only if
    // a tag is read during this change. Without a connected reader the flag stays false and the
    // page without a tag follows.
    m_filamentIsReadCard = false;
    m_canPrint = false;
    if (m_isConnectRfid) {
        m_isReadRFID = false;
        findReadCardLater(200);
    }
}

void HostManager::slot_filamentStopReadCard()
{
    // Before rfidInit has created the reader there is nothing to cancel. The call is made directly
    // and not by a signal, so it does not queue behind whatever the reader's thread is running.
    if (m_readRfidInfo)
        m_readRfidInfo->cancelRead();
}

// Reads at once, without the delay of findReadCardLater; permission is given first so that an
// earlier cancelRead does not call this read off.
void HostManager::slot_changeFilament()
{
    if (!m_isConnectRfid)
        return;
    m_isReadRFID = false;
    m_buildingView->setIsReadRFID(false);
    m_readRfidInfo->allowRead();
    emit sig_FindReadCard();
}

void HostManager::slot_isRetryRfid(bool retry)
{
    // false only withdraws a waiting retry. With true the flag outlives failed reads, and
    // slot_rfid_return_data confirms it on the first successful ordinary read.
    m_isRetryRfid = retry;
    if (!retry)
        return;
    if (m_isReadRFID) {
        m_isReadRFID = false;
        m_buildingView->setIsReadRFID(false);
    }
    m_readRfidInfo->allowRead();
    emit sig_FindReadCard();
}

// ---- the filament pages

void HostManager::filamentInit()
{
    connect(&m_homePage, &HomePage::sig_filament, this, &HostManager::toFilamentPreparePage);
    connect(&m_toolPage, &ToolPage::sig_filament, this, &HostManager::toFilamentPreparePage);
    // Qt calls slots in the order they were connected, so toFilamentPage has set up and shown the
    // page before the move connected below is posted.
    connect(&m_filamentPreparePage, &FilamentPreparePage::sig_btnFilamentChange, this, &HostManager::toFilamentPage);
    // The move to the change position heats the nozzle at its end: it runs in
    // its turn on the link's lane, so the wizard's heater off, posted after
    // it, can never reach the board before that heat.
    connect(&m_filamentPreparePage, &FilamentPreparePage::sig_btnFilamentChange, this,
            [this] { m_serialObj->postProcedure(&SerialObject::goLowRightCornerFila); });
    // A signal chained to a signal: running out of filament acts like a press of the change button
    // and so triggers both the page and the move.
    connect(this, &HostManager::sig_noFilament_startChange, &m_filamentPreparePage,
            &FilamentPreparePage::sig_btnFilamentChange);
    connect(&m_filamentPreparePage, &FilamentPreparePage::sig_btnBack, this, &HostManager::backFromFilamentPrepare);
    connect(&m_filamentPreparePage, &FilamentPreparePage::sig_btnFilamentView, this, &HostManager::slot_filamentPrepareView);
    connect(&m_filamentPage, &FilamentPage::back, this, &HostManager::backFromFilament);
    connect(&m_filamentPage, &FilamentPage::backToHome, this, &HostManager::toHomePage);
    connect(&m_filamentPage, &FilamentPage::sig_filamentCompleteNotMove, this, &HostManager::slot_filamentCompleteNotMove);
    connect(&m_filamentPage, &FilamentPage::sig_filamentStartReadCard, this, &HostManager::slot_filamentStartReadCard);
    connect(&m_filamentPage, &FilamentPage::sig_filamentStopReadCard, this, &HostManager::slot_filamentStopReadCard);
    connect(this, &HostManager::sig_hostSendTemperature, &m_filamentPage, &FilamentPage::getTemperature);
    connect(&m_filamentOverHaveRfid, &ShowChangeFilamentOverTipHaveRfid::sig_accept, this, &HostManager::slot_backFromHaveRfid);
    connect(&m_filamentOverHaveRfid, &ShowChangeFilamentOverTipHaveRfid::sig_back, this, &HostManager::slot_backFromHaveRfid);
    connect(&m_filamentOverHaveRfid, &ShowChangeFilamentOverTipHaveRfid::sig_view, this, &HostManager::slot_viewFromHaveRfid);
    connect(&m_filamentHaveNotRfid, &ShowChangeFilamentOverTipHaveNotRfid::sig_clickClose, this,
            &HostManager::slot_backFromHaveNotRfid);
    connect(&m_filamentHaveNotRfid, &ShowChangeFilamentOverTipHaveNotRfid::sig_chooseType, this,
            &HostManager::slot_haveNotRfidChooseType);
    connect(&m_setAndViewRFID, &SetAndViewRFID::sig_backToHaveRfid, this, &HostManager::slot_backFromViewRfid);
    connect(&m_setAndViewRFID, &SetAndViewRFID::sig_backToHaveNotRfid, this, &HostManager::slot_backFromSetRfid);
    connect(&m_setAndViewRFID, &SetAndViewRFID::sig_backToPrepare, this, &HostManager::slot_backToPrepare);
    connect(&m_setAndViewRFID, &SetAndViewRFID::sig_save, this, &HostManager::slot_saveFromViewRfid);
    m_filamentPage.setSerialCtl(m_serialObj);
}

void HostManager::toFilamentPreparePage()
{
    // During a runout change, this leads back to the build view instead of the prepare page. The
    // flag is cleared first, so the detour is taken once.
    if (m_isNoFilament) {
        m_isNoFilament = false;
        buildViewShow();
        m_view->hide();
        m_buildingView->noFilamentChangedEnd();
    } else {
        m_view->setScene(m_filamentPreparePage.scene());
    }
    m_isPrint_from_notLocal = false;
}

void HostManager::backFromFilamentPrepare()
{
    // The prepare page can be opened from the home page or the tool page; the hot key flag tells
    // which of them to return to.
    if (g_hotKeysFlags[FilamentPoint] == 1)
        toHomePage();
    else
        toToolPage();
}

void HostManager::toFilamentPage()
{
    // Holds off outside jobs for the length of the change. The hold is released in
    // backFromFilament on a first start and in leaveFilamentChange otherwise.
    m_isPrint_from_notLocal = true;
    m_notShowPreHeatPage = true;
    // The switch is sampled once, so the log, the page's flag and the choice of its first step
    // cannot disagree if it changes in between.
    const bool noFilament = !filamentPresent();
    statusHub()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("WAIT_ON_BUTTON"));
    const int temperature = m_buildingView->getHeatTemp();
    PickSettingsConf settings;
    settings.setAdjFunction(QStringLiteral("off"));
    m_filamentPage.setExtruderTemp(temperature);
    m_filamentPage.isFirstStartPrinter(m_isFirstStartPrinter);
    m_view->setScene(m_filamentPage.scene());
    m_filamentPage.setWhereNeedFilament(2);
    qDebug() << "to Filament page (is't have filament):" << noFilament;
    statusHub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("change_filament"));
    m_filamentPage.noFilament(noFilament);
    // Without filament the page opens at its page 2, otherwise at page 0.
    if (noFilament)
        m_filamentPage.slo_toPage2();
    else
        m_filamentPage.slo_toPage0();
}

// Enables the buttons that backFromFilament left disabled when it showed the closing page. The
// success page is touched only on a first start, and only if it exists.
void HostManager::slot_filamentCompleteNotMove()
{
    m_filamentOverHaveRfid.isEnableButton(true);
    m_filamentHaveNotRfid.isEnableButton(true);
    if (m_isFirstStartPrinter && m_filament_success)
        m_filament_success->isShowNextNotEnable(true);
}

void HostManager::backFromFilament()
{
    statusHub()->setPolarStatus(POLAR_STATUS, QString(), POLAR_Idle);
    m_notShowPreHeatPage = false;
    // On a first start the success page replaces the two closing pages, so leaveFilamentChange is
    // not reached and the hold on outside jobs has to be released here.
    if (m_isFirstStartPrinter) {
        m_view->hide();
        m_filament_success->showNext(true);
        m_filament_success->isShowNextNotEnable(false);
        m_warnView->setScene(m_filament_success->scene());
        warnViewShow();
        m_isPrint_from_notLocal = false;
        return;
    }
    if (m_filamentIsReadCard) {
        m_filamentOverHaveRfid.setFilamentType(m_rfid_info->filament_type);
        // Stays disabled until slot_filamentCompleteNotMove reports, so the user cannot leave this
        // page before then.
        m_filamentOverHaveRfid.isEnableButton(false);
        m_view->setScene(m_filamentOverHaveRfid.scene());
    } else {
        m_filamentHaveNotRfid.isEnableButton(false);
        m_view->setScene(m_filamentHaveNotRfid.scene());
    }
}

// Opens the values page with the record's current values. backTarget tells the page where its back
// button leads: 1 is passed from the page shown after a tag was read and 3 from the prepare page,
// while slot_haveNotRfidChooseType uses 2.
void HostManager::showPrintValues(int backTarget)
{
    const int code = FilamentTypes::codeForTypeText(m_rfid_info->filament_type);
    m_setAndViewRFID.haveNotRfidFilamentType(code);
    m_setAndViewRFID.backGoHaveOrNot(backTarget);
    // The multiplier becomes percent for the page, so 1.5 is shown as 150; slot_saveFromViewRfid
    // divides by 100 again.
    m_setAndViewRFID.setPrintValue(m_rfid_info->extruder_def_temp, m_rfid_info->plate_def_temp,
                                   int(m_rfid_info->print_speed_mp * 100), m_rfid_info->fan_control_speed,
                                   m_rfid_info->filament_type);
    m_view->setScene(m_setAndViewRFID.scene());
}

void HostManager::slot_viewFromHaveRfid()
{
    m_canPrint = true;
    showPrintValues(1);
}

void HostManager::slot_filamentPrepareView()
{
    qDebug() << "slot_filamentPrepareView type :  " << m_rfid_info->filament_type;
    showPrintValues(3);
}

// Prepares the values page for a type picked by hand, with the limits of that type. The record is
// not changed until the user saves, so going back has nothing to undo in it.
void HostManager::slot_haveNotRfidChooseType(int code)
{
    const FilamentTypes::Range r = FilamentTypes::rangeForCode(code);
    m_setAndViewRFID.setRangeForTemperature(r.nozzleMax, r.nozzleMin, r.plateMax, r.plateMin);
    m_setAndViewRFID.backGoHaveOrNot(2);
    m_setAndViewRFID.haveNotRfidFilamentType(code);
    m_view->setScene(m_setAndViewRFID.scene());
}

void HostManager::slot_backFromViewRfid()
{
    m_view->setScene(m_filamentOverHaveRfid.scene());
}

void HostManager::slot_backFromSetRfid()
{
    m_view->setScene(m_filamentHaveNotRfid.scene());
    // Announces the type from before the abandoned choice again, so that the listeners agree with
    // the unchanged record.
    emit sig_hostSendFilamentType(m_setAndViewRFID.getOldFilamentType());
}

// The ends of a filament change: back to what started it.
void HostManager::leaveFilamentChange(bool canPrint)
{
    statusHub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
    if (m_isOffsetChangeFilament) {
        // The assisted z-offset calibration goes on; outside jobs stay held.
        m_isOffsetChangeFilament = false;
        // Returning from here skips the release at the end, which is what keeps
        // m_isPrint_from_notLocal set while the calibration continues.
        m_view->setScene(m_calibratePage.scene());
        m_calibratePage.slot_offsetAssisted();
        return;
    }
    // A change forced by a runout goes back to the build view and tells the print workflow that it
    // has ended; one started by the user goes back to the prepare page.
    if (m_isNoFilament) {
        m_isNoFilament = false;
        buildViewShow();
        m_view->hide();
        m_buildingView->noFilamentChangedEnd();
    } else {
        m_view->setScene(m_filamentPreparePage.scene());
        // canPrint can only grant: false leaves m_canPrint as it was, so a save made earlier in
        // the same change still counts.
        if (canPrint)
            m_canPrint = true;
    }
    m_isPrint_from_notLocal = false;
}

void HostManager::slot_backToPrepare() { leaveFilamentChange(false); }
void HostManager::slot_backFromHaveNotRfid() { leaveFilamentChange(false); }
// Only the exit from the page for a spool with a tag grants printing; the other two leave that to
// slot_saveFromViewRfid.
void HostManager::slot_backFromHaveRfid() { leaveFilamentChange(true); }

void HostManager::slot_noFilament()
{
    toHomePage();
    viewShow();
    m_buildingView->view()->hide();
    // Both flags are set before the signal, which starts the change directly; leaveFilamentChange
    // later needs m_isNoFilament to find its way back to the build view.
    m_isNoFilament = true;
    m_isPrint_from_notLocal = true;
    emit sig_noFilament_startChange();
}

void HostManager::slot_canNotFilamentStart() { m_isPrint_from_notLocal = true; }
void HostManager::slot_canNotFilamentOver() { m_isPrint_from_notLocal = false; }

// ---- the tag editor of the hidden debug page

void HostManager::display_testRfidInit()
{
    connect(&m_debugPage, &CDebugPage::sig_clickDisplayRfid, this, &HostManager::bnt_displayPageToTestRfid);
    connect(&m_displayPage, &DisplayPage::sig_clickDisplayRfid, this, &HostManager::bnt_displayPageToTestRfid);
    connect(&m_displayRfidPage, &DisplayRfid::sig_accept, this, &HostManager::bnt_clickTestRfidAccept);
    connect(&m_displayRfidPage, &DisplayRfid::sig_back, this, &HostManager::bnt_clickTestRfidBack);
    connect(&m_displayRfidPage, &DisplayRfid::sig_home, this, &HostManager::bnt_clickTestRfidHome);
    connect(&m_debugPage, &CDebugPage::sig_clickKeyBoard, this, &HostManager::slot_debugClickKeyBoard);
    connect(&m_debugPage, &CDebugPage::sig_clickUnregister, this, &HostManager::slot_debugClickUnregister);
    connect(&m_cameraSetPage, &CameraSetPage::sig_cameraPageBack, this, &HostManager::slot_cameraPage_close);
}

void HostManager::bnt_displayPageToTestRfid()
{
    // The editor is not refreshed here; it shows the record last given to it through setRfidList.
    m_view->setScene(m_displayRfidPage.scene());
}

void HostManager::bnt_clickTestRfidAccept()
{
    // Every way out of here ends in a result on the editor, which waits
    // locked for one.
    if (!m_isConnectRfid) {
        qDebug() << "rfid m_isConnectRfid = false";
        m_displayRfidPage.writeIsSuccess(false);
        return;
    }
    // While a job prints no write result reaches the editor.
    if (m_serialObj->isPrinterPrinting()) {
        qDebug() << "rfid write refused: a job is printing";
        m_displayRfidPage.writeIsSuccess(false);
        return;
    }
    // The editor may return no record; it is then refused like an unsuitable one, with why left
    // empty.
    rfid_Message_List *edited = m_displayRfidPage.writeRfidInfo();
    QString why;
    if (!edited || !tagWouldKeep(*edited, &why)) {
        // Written, it would leave a tag this printer then refuses to read.
        qDebug() << "rfid write refused:" << why;
        m_displayRfidPage.writeIsSuccess(false);
        return;
    }
    // The controller's own record is not touched here. It takes over the edited values only when
    // the tag is read again after a successful write.
    m_readRfidInfo->setRfidMessage(edited);
    qDebug() << "write rfid";
    // Created on first use and kept, so the timeout is connected once and later writes only
    // restart it.
    if (!m_tagEditorWriteBound) {
        m_tagEditorWriteBound = new QTimer(this);
        m_tagEditorWriteBound->setSingleShot(true);
        connect(m_tagEditorWriteBound, &QTimer::timeout, this, [this] {
            qDebug() << "rfid write: no result from the reader in time";
            m_displayRfidPage.writeIsSuccess(false);
        });
    }
    // The limit is 5000 + 20000 + 10000 = 35000 ms before scaling. It is started before the
    // request goes out, so the editor is released even if the reader never answers.
    m_tagEditorWriteBound->start(DeviceRoot::scaledMs(kTagEditorWriteBoundMs));
    emit sig_FindWriteCard(rfid_Message_List::WholeAddress, rfid_Message_List::WholeLength);
}

void HostManager::bnt_clickTestRfidBack()
{
    m_displayPage.powerInit();
    m_view->setScene(m_displayPage.scene());
}

void HostManager::bnt_clickTestRfidHome()
{
    m_view->setScene(m_homePage.scene());
}
