// The emotion-tag stripper against ICU's own evaluation of its pattern.
#include "FuzzInput.h"
#include "IcuOracle.h"
#include "StripEmotionTags.h"
#include "TestText.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = FuzzInput::text(data, size);
    const QString actual = stripEmotionTags(text);
    const QString expected = IcuOracle::stripEmotionTags(text);
    // The raw texts are compared, so a difference in whitespace alone counts too; escaping is
    // applied only to the report.
    if (actual != expected) {
        FuzzInput::fail(u"input    \"%1\"\nengine   \"%2\"\nstripper \"%3\""_s.arg(
            TestText::escaped(text), TestText::escaped(expected), TestText::escaped(actual)));
    }
    return 0;
}
