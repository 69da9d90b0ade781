#ifndef PICKSNR_H
#define PICKSNR_H

#include <QString>

// The printer's serial number from /opt/var/serial_number.
class PickSNR
{
public:
    // The file's text without surrounding white space; empty when it cannot be read.
    static QString getSNR();
    // The same, but empty unless it has 5 to 63 characters.
    static QString getSNRWithChecks();

    PickSNR() = delete;
};

#endif
