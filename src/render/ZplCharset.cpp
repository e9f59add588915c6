#include "ZplCharset.h"

#include "Cp1252.h"

namespace {

// Code page 850, bytes 0x80-0xFF.
constexpr char16_t Cp850High[128] = {u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç', u'ê', u'ë',
    u'è', u'ï', u'î', u'ì', u'Ä', u'Å', u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û', u'ù', u'ÿ', u'Ö',
    u'Ü', u'ø', u'£', u'Ø', u'×', u'ƒ', u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ', u'ª', u'º', u'¿', u'®',
    u'¬', u'½', u'¼', u'¡', u'«', u'»', u'░', u'▒', u'▓', u'│', u'┤', u'Á', u'Â', u'À', u'©', u'╣',
    u'║', u'╗', u'╝', u'¢', u'¥', u'┐', u'└', u'┴', u'┬', u'├', u'─', u'┼', u'ã', u'Ã', u'╚', u'╔',
    u'╩', u'╦', u'╠', u'═', u'╬', u'¤', u'ð', u'Ð', u'Ê', u'Ë', u'È', u'ı', u'Í', u'Î', u'Ï', u'┘',
    u'┌', u'█', u'▄', u'¦', u'Ì', u'▀', u'Ó', u'ß', u'Ô', u'Ò', u'õ', u'Õ', u'µ', u'þ', u'Þ', u'Ú',
    u'Û', u'Ù', u'ý', u'Ý', u'¯', u'´', u'\u00AD', u'±', u'‗', u'¾', u'¶', u'§', u'÷', u'¸', u'°',
    u'¨', u'·', u'¹', u'³', u'²', u'■', u'\u00A0'};

QString decodeCp850(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const uchar code = uchar(byte);
        text += code < 0x80 ? QChar(char16_t(code)) : QChar(Cp850High[code - 0x80]);
    }
    return text;
}

} // namespace

namespace ZplCharset {

bool isKnown(int characterSet)
{
    return (characterSet >= 0 && characterSet <= 13) || characterSet == 27 || characterSet == 28;
}

QString decode(QByteArrayView bytes, int characterSet)
{
    if (characterSet == 28)
        return QString::fromUtf8(bytes);
    if (characterSet == 27)
        return Cp1252::decode(bytes);
    return decodeCp850(bytes);
}

} // namespace ZplCharset
