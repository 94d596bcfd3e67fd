// Each of the highlighter's scanners against ICU's matches of the pattern it stands for.
#include "FuzzInput.h"
#include "IcuOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString report = IcuOracle::scannerDifferences(FuzzInput::text(data, size));
    if (!report.isEmpty())
        FuzzInput::fail(report);
    return 0;
}
