/*
 * Supplies the TLS private key and self-signed certificate, as PEM bytes, that an HTTPS server
 * needs. Loading maps two device paths to host files, makes a fresh pair when either file is
 * missing, and then reads both back from disk. Generation builds the key, fills in and signs the
 * certificate with it, encodes both in memory and only then touches the disk. Nothing is cached
 * between calls, so the two files are the only lasting state. Failures come back as false with a
 * text in the caller's error string, which must not be null.
 */
#include "webConsole/ConsoleCertificate.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <memory>

#include <sys/stat.h>

namespace {

// Works out to 315,360,000 + 259,200 = 315,619,200 seconds, which still fits a 32-bit long.
const long kTenYears = 10L * 365 * 24 * 3600 + 3 * 24 * 3600;   // with the leap days

// These deleters let unique_ptr release OpenSSL objects, so the early returns in generate() need
// no cleanup of their own.
struct PkeyFree { void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); } };
struct X509Free { void operator()(X509 *p) const { X509_free(p); } };
struct BioFree { void operator()(BIO *p) const { BIO_free(p); } };

// The pointer obtained here belongs to the BIO, so the bytes are copied into the QByteArray and
// stay valid after the BIO is freed. An empty BIO gives an empty array.
QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return n > 0 ? QByteArray(data, int(n)) : QByteArray();
}

// Written under a temporary name and renamed, so a power cut leaves either
// the old file or the new one, never half of it.
bool writeWhole(const QString &file, const QByteArray &data, QFileDevice::Permissions perms, QString *error)
{
    // Until commit() succeeds the target file is untouched; leaving the function earlier discards
    // the temporary file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write ") + file + QStringLiteral(": ") + out.errorString();
        return false;
    }
    // The temporary file takes the permissions before the secret goes in.
    if (!out.setPermissions(perms) || out.write(data) != data.size() || !out.commit()) {
        *error = QStringLiteral("cannot write ") + file + QStringLiteral(": ") + out.errorString();
        return false;
    }
    return true;
}

}  // namespace

QString ConsoleCertificate::keyDevicePath()
{
    return QStringLiteral(QV61_WEBCONSOLE_KEY);
}

QString ConsoleCertificate::certDevicePath()
{
    return QStringLiteral(QV61_WEBCONSOLE_CERT);
}

// Both files are replaced together, because a certificate only works with the key that signed it.
// If the certificate write fails, the key write is not attempted. If power is lost between the two
// on a first run, the key is still missing, so the next load() makes a new pair and overwrites the
// lone certificate.
bool ConsoleCertificate::generate(const QString &keyFile, const QString &certFile, QString *error)
{
    std::unique_ptr<EVP_PKEY, PkeyFree> key;
    {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
        EVP_PKEY *made = nullptr;
        BIGNUM *e = BN_new();
        // The chain stops at the first failure, so a null context or number is never passed on,
        // and `made` stays null unless generation was reached.
        const bool ok = ctx && e && BN_set_word(e, RSA_F4) && EVP_PKEY_keygen_init(ctx) > 0
            && EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, 2048) > 0 && EVP_PKEY_CTX_set1_rsa_keygen_pubexp(ctx, e) > 0
            && EVP_PKEY_generate(ctx, &made) > 0;
        // The context took its own copy of the exponent (set1), so this one is freed here on
        // success and failure alike.
        BN_free(e);
        EVP_PKEY_CTX_free(ctx);
        if (!ok) {
            EVP_PKEY_free(made);
            *error = QStringLiteral("RSA key generation failed");
            return false;
        }
        key.reset(made);
    }

    std::unique_ptr<X509, X509Free> cert(X509_new());
    unsigned char serial[16];
    bool ok = cert && RAND_bytes(serial, sizeof serial) == 1;
    if (ok) {
        // Clearing the top bit, for example 0xff to 0x7f, also keeps the encoded serial within 16
        // bytes, as DER would otherwise put a zero byte in front.
        serial[0] &= 0x7f;   // a positive serial number
        BIGNUM *bn = BN_bin2bn(serial, sizeof serial, nullptr);
        ok = bn && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get())) != nullptr;
        BN_free(bn);
    }
    // Version 1 certificates carry no extensions, so none are added. Validity starts at the
    // device's current clock time.
    ok = ok && X509_set_version(cert.get(), X509_VERSION_1) == 1
        && X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0) != nullptr
        && X509_gmtime_adj(X509_getm_notAfter(cert.get()), kTenYears) != nullptr
        && X509_set_pubkey(cert.get(), key.get()) == 1;
    if (ok) {
        // This is the certificate's own name object, so the entries change it in place and it must
        // not be freed. Using it as issuer too makes the certificate self-signed. Signing comes
        // last because the signature covers all the fields set before it.
        X509_NAME *name = X509_get_subject_name(cert.get());
        ok = X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                        reinterpret_cast<const unsigned char *>("Tolvan"), -1, -1, 0) == 1
            && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                          reinterpret_cast<const unsigned char *>("Tolvan printer web console"), -1,
                                          -1, 0) == 1
            && X509_set_issuer_name(cert.get(), name) == 1
            && X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
    }
    if (!ok) {
        *error = QStringLiteral("certificate creation failed");
        return false;
    }

    std::unique_ptr<BIO, BioFree> keyBio(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, BioFree> certBio(BIO_new(BIO_s_mem()));
    // PEM_write_bio_PrivateKey without a cipher writes unencrypted PKCS#8.
    if (!keyBio || !certBio
        || PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1
        || PEM_write_bio_X509(certBio.get(), cert.get()) != 1) {
        *error = QStringLiteral("PEM encoding failed");
        return false;
    }
    const QByteArray keyPem = bioBytes(keyBio.get());
    const QByteArray certPem = bioBytes(certBio.get());
    // Both folders are made before either file is written, so a folder that cannot be made leaves
    // an existing pair as it was.
    for (const QString &file : {keyFile, certFile}) {
        const QString dir = QFileInfo(file).absolutePath();
        if (!QDir().mkpath(dir)) {
            *error = QStringLiteral("cannot make ") + dir;
            return false;
        }
    }
    // The certificate goes first: a pair is complete once the key is there.
    return writeWhole(certFile, certPem, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                             | QFileDevice::ReadOther, error)
        && writeWhole(keyFile, keyPem, QFileDevice::ReadOwner | QFileDevice::WriteOwner, error);
}

// The outputs are meaningful only when this returns true; a failure at the final check may leave
// one of them filled.
bool ConsoleCertificate::load(QByteArray *keyPem, QByteArray *certPem, QString *error)
{
    const QString keyFile = DeviceRoot::path(keyDevicePath());
    const QString certFile = DeviceRoot::path(certDevicePath());
    // One missing file is enough to remake both, since a new half would not match the remaining
    // one.
    if (!QFileInfo::exists(keyFile) || !QFileInfo::exists(certFile)) {
        qWarning() << "webConsole" << __func__ << "no TLS key pair yet, making one";
        if (!generate(keyFile, certFile, error))
            return false;
    }
    QFile key(keyFile);
    QFile cert(certFile);
    if (!key.open(QIODevice::ReadOnly) || !cert.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the TLS key pair");
        return false;
    }
    // Whole PEM files are a few KiB; anything far larger is not one.
    *keyPem = key.read(64 * 1024);
    *certPem = cert.read(64 * 1024);
    // A failed read also yields an empty array, so this catches read errors as well as empty
    // files. The PEM content itself is not parsed here.
    if (keyPem->isEmpty() || certPem->isEmpty()) {
        *error = QStringLiteral("empty TLS key or certificate");
        return false;
    }
    return true;
}
