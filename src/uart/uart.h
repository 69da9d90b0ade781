#ifndef UART_H
#define UART_H

// Raw serial access for the spool-tag reader chip (/dev/ttyO2, 9600 8N1).
// The caller owns the descriptor and serialises its use.

// Opens the device read-write, non-blocking, not as controlling terminal,
// configured 9600 8N1 raw. -1 (with "Can't Open Serial Port" on stderr) when
// it cannot be opened; a device that refuses the settings is still returned.
int uart_open(const char *port);

// Applies uart_set and returns 0 whatever it gave.
int uart_init(int fd, int speed, int databits, char parity, int stopbits);

// Speed 2400/4800/9600/115200/460800 (else 9600), 7 or 8 data bits, parity
// 'O', 'E' or 'N' in either case (else none), 1 or 2 stop bits; raw, VMIN and
// VTIME 0. 0 on success, -1 on failure.
int uart_set(int fd, int nSpeed, int nBits, char nEvent, int nStop);

// Waits up to msec for data, then reads at most data_len bytes once.
// The count read, or -1 on time-out or read error.
int uart_recv(int fd, char *rcv_buf, int data_len, int msec);

// One write of data_len bytes: data_len when all were taken, else the
// pending output is discarded and -1 returned.
int uart_send(int fd, unsigned char *send_buf, int data_len);

#endif
