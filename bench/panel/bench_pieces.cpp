// What building a bubble's pieces costs per shape of reply, on the main thread and apart from Qt's layout: the
// colour codes and the cut of a text seen for the first time, and the same text shown again (every opening of the
// panel builds the history's bubbles anew).
#include "MessagePieces.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

QString shape(int index) {
    switch (index) {
    case 0:
        return QString((1 << 20) - 1024, u'x');
    case 1:
        return QStringLiteral("*a").repeated(51200);
    case 2:
        return QStringLiteral("line\n").repeated(100000);
    case 3:
        return QStringLiteral("<kivo:my_emotion>").repeated(10000);
    default:
        return QStringLiteral("\U0001F469\u200D\U0001F4BBe\u0301 ").repeated(100000);
    }
}

const char *const shapeNames[] = {"one_line_1MiB", "star_a_100KB", "short_lines_100k", "unclosed_tags_10k",
                                  "emoji_and_marks_900KB"};

void firstTime(benchmark::State &state) {
    const QString text = shape(int(state.range(0)));
    state.SetLabel(shapeNames[state.range(0)]);
    for (auto _ : state) {
        const QByteArray colours = MessagePieces::colourCodes(text);
        benchmark::DoNotOptimize(MessagePieces::cut(text, colours));
    }
}

void shownAgain(benchmark::State &state) {
    const QString text = shape(int(state.range(0)));
    state.SetLabel(shapeNames[state.range(0)]);
    for (auto _ : state) {
        MessagePieces pieces;
        pieces.setText(text);
        benchmark::DoNotOptimize(pieces.count());
    }
}

} // namespace

BENCHMARK(firstTime)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(shownAgain)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
