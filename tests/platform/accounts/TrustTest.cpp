/*
 * Follows certificate chains from PEM text into a trust, through its serialised form and back, and
 * checks what evaluating such a trust reports. The chains are read from PEM files in the test data
 * directory, and the findings are joined into one text so that a test can look for a phrase in it.
 * Malformed forms have to give no trust, together with an error in the trust's own domain.
 */
#include "accounts/GrdTrust.h"
#include "basework/UxFiles.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

std::vector<UxData> chainIn(const std::string& file)
{
    // A file that cannot be read is passed on as empty text, so a missing fixture shows up in the
    // caller's checks and not here.
    return GrdCertificatesFromPEM(contentsOfFile(std::string(DAYLOOM_TEST_DATA) + "/" + file).value_or(""));
}

std::string joinedFindings(const GrdTrust& trust)
{
    std::string text;
    for (const auto& finding : trust.evaluate())
        text += finding + "\n";
    return text;
}

TEST(Trust, SurvivesItsSerialisedFormAndDescribesItsChain)
{
    const auto chain = chainIn("calendar.example.org.pem");
    ASSERT_EQ(chain.size(), 2u);
    UxError error;
    const auto trust = GrdTrustDeserialize(GrdTrustSerialize("calendar.example.org", chain), &error);
    ASSERT_TRUE(trust) << error.localizedDescription;
    EXPECT_EQ(trust->hostName(), "calendar.example.org");
    // The leaf comes first in the chain and the self-signed root last.
    const auto& leaf = trust->certificates().front();
    EXPECT_EQ(leaf.subjectSummary, "calendar.example.org");
    EXPECT_EQ(leaf.issuerSummary, "Dayloom Test Root");
    EXPECT_FALSE(leaf.isSelfSigned);
    EXPECT_TRUE(trust->certificates().back().isSelfSigned);
    // Each of the 32 digest bytes takes two characters and a separator, except that none follows
    // the last: 95 characters.
    EXPECT_EQ(leaf.sha256Fingerprint.size(), 32u * 3 - 1);
    // 4.1e9 seconds after 1970 falls in December 2099.
    EXPECT_GT(leaf.notValidAfter, UxDate::withTimeIntervalSince1970(4.1e9));
    EXPECT_EQ(leaf.data, chain.front());
}

TEST(Trust, TellsWhatTheCheckFound)
{
    // The test root is no authority of the system's; only the expired leaf is out of date.
    const auto valid = GrdTrust::trustWithCertificates("calendar.example.org", chainIn("calendar.example.org.pem"));
    ASSERT_TRUE(valid);
    EXPECT_THAT(joinedFindings(*valid), HasSubstr("self-signed"));
    EXPECT_THAT(joinedFindings(*valid), testing::Not(HasSubstr("expired")));

    // The chain is the one used above; only the host name differs, so the finding must come from
    // the name.
    const auto elsewhere = GrdTrust::trustWithCertificates("mail.example.org", chainIn("calendar.example.org.pem"));
    EXPECT_THAT(joinedFindings(*elsewhere), HasSubstr("host name"));

    const auto expired = GrdTrust::trustWithCertificates("calendar.example.org", chainIn("expired.pem"));
    ASSERT_TRUE(expired);
    EXPECT_THAT(joinedFindings(*expired), HasSubstr("expired"));
}

TEST(Trust, BadFormsFailWithAnError)
{
    const auto form = GrdTrustSerialize("calendar.example.org", chainIn("calendar.example.org.pem")).bytes;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"garbage", "\x01\x02 not a trust"},
        {"cut off", form.substr(0, form.size() / 2)},
        {"no chain", GrdTrustSerialize("calendar.example.org", {}).bytes},
        {"not certificates", GrdTrustSerialize("calendar.example.org", {{"junk"}, {"more junk"}}).bytes},
        {"text for a certificate", R"({"host":"calendar.example.org","chain":["abc"]})"},
    };
    for (const auto& [name, bytes] : cases) {
        // A fresh error for each case keeps a message left by the previous one from satisfying the
        // checks.
        UxError error;
        EXPECT_FALSE(GrdTrustDeserialize({bytes}, &error)) << name;
        EXPECT_EQ(error.domain, GrdTrustErrorDomain) << name;
        EXPECT_FALSE(error.localizedDescription.empty()) << name;
    }
    EXPECT_THAT(GrdCertificatesFromPEM("no certificates here"), IsEmpty());
}

}
}
