#include "Cp1252.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Cp1252, PortugueseTextRoundTripsAsSingleBytes)
{
    const QString text = u"Preço Promoção Ação ÀÉÍÓÚ àéíóú ãõ ç €"_s;
    const QByteArray bytes = Cp1252::encode(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(bytes.mid(0, 5), QByteArray("Pre\xE7o"));
    EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 0x80); // euro sign
    EXPECT_EQ(Cp1252::decode(bytes), text);
}

TEST(Cp1252, EveryByteDecodesAndUnmappableCharactersBecomeQuestionMarks)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    EXPECT_EQ(Cp1252::encode(Cp1252::decode(all)), all);
    EXPECT_EQ(Cp1252::encode(u"Ğ ☺ 😀"_s), QByteArray("? ? ?"));
}
