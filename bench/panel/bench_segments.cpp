// What making a message's rows costs per shape of reply, on the main thread and apart from Qt's layout: the colour
// codes, the code blocks and the segments, as the conversation model finds them for every message it shows (every
// opening of the panel loads the history and makes its rows anew).
#include "ConversationModel.h"
#include "MessageLayout.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

QString shape(int index) {
    switch (index) {
    case 0: {
        QString items;
        for (int i = 1; i <= 60; ++i)
            items += QStringLiteral("- **Step %1**: run `cmd%1 --flag` and check the output\n").arg(i);
        return items;
    }
    case 1:
        return QStringLiteral("Lorem ipsum dolor sit amet. ").repeated(40).append(QStringLiteral("\n\n")).repeated(58);
    case 2:
        return QString((1 << 20) - 1024, u'x');
    case 3:
        return QStringLiteral("*a").repeated(51200);
    case 4:
        return QStringLiteral("line\n").repeated(100000);
    case 5:
        return QStringLiteral("<kivo:my_emotion>").repeated(10000);
    default:
        return QStringLiteral("\U0001F469\u200D\U0001F4BBe\u0301 ").repeated(100000);
    }
}

const char *const shapeNames[] = {"items_60",         "prose_64KiB",       "one_line_1MiB",        "star_a_100KB",
                                  "short_lines_100k", "unclosed_tags_10k", "emoji_and_marks_900KB"};

void rows(benchmark::State &state) {
    const QString text = shape(int(state.range(0)));
    state.SetLabel(shapeNames[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConversationModel::colourCodes(text));
        benchmark::DoNotOptimize(MessageLayout::segments(text, MessageLayout::codeBlocks(text)));
    }
}

} // namespace

BENCHMARK(rows)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
