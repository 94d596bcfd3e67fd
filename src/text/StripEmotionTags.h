#pragma once

#include <QString>

// Removes every "\n?<kivo:my_emotion>.*?</kivo:my_emotion>" (dot matching line breaks) and trims
// white space and line breaks at both ends. Linear in the text's length.
QString stripEmotionTags(const QString &text);
