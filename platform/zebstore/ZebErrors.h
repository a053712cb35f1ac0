#pragma once

#include "basework/UxError.h"

namespace dayloom {

/// The domain of the persistence library's errors.
inline constexpr std::string_view ZebErrorDomain = "com.vorlent.calendar.persistence";
/// A server presented a certificate that is not trusted.
inline constexpr int ZebErrorCertificateNotTrusted = 1200;
/// Under this key a certificate error holds the server's trust in its serialised form, as `UxData`.
inline constexpr std::string_view ErrorCertificateSerializedGrdTrust = "ErrorCertificateSerializedGrdTrust";

/// Whether the error is the persistence library's report of an untrusted certificate.
inline bool isZebCertificateError(const UxError& error)
{
    return error.domain == ZebErrorDomain && error.code == ZebErrorCertificateNotTrusted;
}

}
