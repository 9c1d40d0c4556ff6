// Which of the game's two Chinese translations a Chinese language name is written in.
#pragma once

#include <QString>

namespace playerlanguage {

// "zh_TW" for Chinese in traditional characters (the script Hant, or Taiwan, Hong Kong or
// Macau), "zh_CN" for any other Chinese (Hans, the mainland, Singapore, or plain "zh");
// the name of any other language as it is. Names as "zh_Hant_HK", with underscores.
QString ChineseVariant(const QString& name);

} // namespace playerlanguage
