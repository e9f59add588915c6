#include "IniFile.h"

#include "Erro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_folder.filePath(u"config.ini"_s); }

    void writeRaw(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readRaw() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
};

struct ReadCase
{
    const char *file;
    const char *section;
    const char *key;
    QString expected;
};

} // namespace

TEST_F(IniFileTest, ReadsLikeTheWindowsProfileFunctions)
{
    const ReadCase cases[] = {
        /* 0 */ {"[Dados]\r\nnome_empresa=Loja\r\n", "Dados", "nome_empresa", u"Loja"_s},
        /* 1 */ {"[DADOS]\nNOME_EMPRESA=Loja\n", "dados", "Nome_Empresa", u"Loja"_s},
        /* 2 */
        {"[ Dados ]\n  nome_empresa =   Loja Dois  \n", "Dados", "nome_empresa", u"Loja Dois"_s},
        /* 3 */ {"[Dados]\nnome_empresa=\"  Loja  \"\n", "Dados", "nome_empresa", u"  Loja  "_s},
        /* 4 */ {"[Dados]\nnome_empresa=a=b\n", "Dados", "nome_empresa", u"a=b"_s},
        /* 5 */
        {"[Dados]\nx=1\n[Outra]\nnome_empresa=Errada\n", "Dados", "nome_empresa", u"padrão"_s},
        /* 6 */ {"nome_empresa=sem seção\n", "Dados", "nome_empresa", u"padrão"_s},
        /* 7 */
        {"[Dados]\nnome_empresa=Primeira\nnome_empresa=Segunda\n", "Dados", "nome_empresa",
            u"Primeira"_s},
        /* 8 */
        {"lixo\n=sem chave\n[[[\n[Dados]\n###\nnome_empresa=Ok\n", "Dados", "nome_empresa",
            u"Ok"_s},
        /* 9 */
        {"[Dados]\nnome_empresa=Pre\xE7o \x80 a\xE7\xE3o\n", "Dados", "nome_empresa",
            u"Preço € ação"_s},
        /* 10 */ {"[Dados]\nnome_empresa=\xC3\xA7\n", "Dados", "nome_empresa", u"Ã§"_s},
        /* 11 */ {"[Dados]\nnome_empresa=\n", "Dados", "nome_empresa", QString()},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(row);
        writeRaw(cases[row].file);
        const IniFile ini(path());
        EXPECT_EQ(ini.readString(QString::fromLatin1(cases[row].section),
                      QString::fromLatin1(cases[row].key), u"padrão"_s),
            cases[row].expected);
    }
}

TEST_F(IniFileTest, MissingFileAndKeysGiveTheDefaults)
{
    const IniFile ini(path());
    EXPECT_EQ(ini.readString(u"Dados"_s, u"x"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(ini.readInteger(u"Imagem"_s, u"Logo"_s, 150), 150);
    EXPECT_TRUE(ini.readBool(u"Dados"_s, u"ValidarEAN"_s, true));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniFileTest, IntegersAndBooleans)
{
    writeRaw("[N]\na=42\nb= -7 \nc=abc\nd=12abc\ne=0\nf=1\ng=2\nh=\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readInteger(u"N"_s, u"a"_s, 5), 42);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"b"_s, 5), -7);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"c"_s, 5), 5);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"d"_s, 5), 5);
    EXPECT_FALSE(ini.readBool(u"N"_s, u"e"_s, true));
    EXPECT_TRUE(ini.readBool(u"N"_s, u"f"_s, false));
    EXPECT_TRUE(ini.readBool(u"N"_s, u"g"_s, false));
    EXPECT_TRUE(ini.readBool(u"N"_s, u"h"_s, true));
}

TEST_F(IniFileTest, FirstWriteCreatesTheFileInWindows1252)
{
    IniFile ini(path());
    ini.writeString(u"Dados"_s, u"nome_empresa"_s, u"Padaria São João"_s);
    ini.writeBool(u"Dados"_s, u"limparFila"_s, true);
    ini.writeInteger(u"Imagem"_s, u"Logo"_s, 200);
    EXPECT_EQ(readRaw(),
        QByteArray("[Dados]\r\nnome_empresa=Padaria S\xE3o Jo\xE3o\r\nlimparFila=1\r\n"
                   "\r\n[Imagem]\r\nLogo=200\r\n"));
    EXPECT_EQ(IniFile(path()).readString(u"dados"_s, u"NOME_EMPRESA"_s, {}), u"Padaria São João"_s);
}

TEST_F(IniFileTest, RewritesReplaceInPlaceAndKeepEverythingElse)
{
    writeRaw("; comentário de outra estação\n[Dados]\nNome_Empresa=Velha\ndesconhecida=fica\n"
             "lixo sem igual\n\n[Outra]\nchave=valor\n");
    IniFile ini(path());
    ini.writeString(u"dados"_s, u"nome_empresa"_s, u"Nova"_s);
    ini.writeString(u"Dados"_s, u"complemento"_s, u"Centro"_s);
    ini.writeString(u"Outra"_s, u"chave"_s, u"linha1\nlinha2"_s);
    EXPECT_EQ(readRaw(),
        QByteArray("; comentário de outra estação\n[Dados]\nnome_empresa=Nova\n"
                   "desconhecida=fica\ncomplemento=Centro\nlixo sem igual\n\n"
                   "[Outra]\nchave=linha1 linha2\n"));
}

TEST_F(IniFileTest, HugeValuesRoundTrip)
{
    IniFile ini(path());
    const QString huge(200000, u'x');
    ini.writeString(u"Dados"_s, u"grande"_s, huge);
    EXPECT_EQ(ini.readString(u"Dados"_s, u"grande"_s, {}), huge);
}

TEST_F(IniFileTest, AFailedWriteRaisesAndLeavesTheFileAsItWas)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    writeRaw("[Dados]\nnome_empresa=Intacta\n");
    ASSERT_EQ(chmod(QFile::encodeName(m_folder.path()).constData(), 0500), 0);
    IniFile ini(path());
    try {
        ini.writeString(u"Dados"_s, u"nome_empresa"_s, u"Nova"_s);
        ADD_FAILURE() << "no error";
    } catch (const Erro &error) {
        EXPECT_TRUE(
            error.mensagem().startsWith(u"Não foi possível gravar o arquivo de configuração"_s));
    }
    chmod(QFile::encodeName(m_folder.path()).constData(), 0700);
    EXPECT_EQ(readRaw(), QByteArray("[Dados]\nnome_empresa=Intacta\n"));
}

TEST_F(IniFileTest, AFileThatCannotBeCreatedRaises)
{
    writeRaw("não é uma pasta");
    IniFile ini(path() + u"/config.ini"_s);
    EXPECT_THROW(ini.writeString(u"Dados"_s, u"x"_s, u"1"_s), Erro);
    EXPECT_EQ(readRaw(), QByteArray("não é uma pasta"));
}

TEST_F(IniFileTest, AWriteLeavesNoTemporaryFileBehind)
{
    IniFile ini(path());
    for (int i = 0; i < 5; ++i)
        ini.writeInteger(u"Dados"_s, u"cbEtq"_s, i);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList {u"config.ini"_s});
    EXPECT_EQ(ini.readInteger(u"Dados"_s, u"cbEtq"_s, -1), 4);
}
