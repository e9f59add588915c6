#include "ConfigIni.h"

#include "ScopedRoot.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void writeConfig(const QByteArray &bytes)
{
    QFile file(Paths::configIni());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(ConfigIni, AFileWithoutDadosGivesTheDefaults)
{
    ScopedRoot root;
    writeConfig("[Outra]\nx=1\n");
    const ConfigIni config;
    DadosConfig dados;
    LeIni(config, dados);
    EXPECT_TRUE(dados.nomeEmpresa.isEmpty());
    EXPECT_TRUE(dados.complemento.isEmpty());
    EXPECT_FALSE(dados.limparFila);
    EXPECT_FALSE(dados.impressaoFreq);
    EXPECT_FALSE(dados.removerCifrao);
    EXPECT_EQ(dados.cbEtq, 0);
    EXPECT_EQ(dados.impressora, 0);
    EXPECT_TRUE(config.validarEan());
    EXPECT_FALSE(config.usarDavavu());
    EXPECT_TRUE(config.mostraMsgControle());
    EXPECT_TRUE(config.forcarSincProdutos());
    EXPECT_EQ(config.imagemLogo(), 150);
    EXPECT_EQ(config.imagemLogoTexto(), u"150"_s);
    EXPECT_EQ(config.imagemProduto(), 150);
    EXPECT_EQ(config.vAtual(), u"1.0"_s);
    EXPECT_EQ(config.vMaxima(), u"1.0"_s);
    EXPECT_TRUE(config.vOnline().isEmpty());
    EXPECT_TRUE(config.proxy().server.isEmpty());
}

TEST(ConfigIni, LeIniKeepsTheHeldTextWhenAKeyIsRemoved)
{
    ScopedRoot root;
    writeConfig("[Dados]\r\nnome_empresa=Mercado Pre\xE7o Bom\r\ncomplemento=Centro\r\n"
                "informacao_1=Troca em 7 dias\r\nlimparFila=1\r\nImpressaoFreq=0\r\n"
                "RemoverCifrao=1\r\ncbEtq=3\r\nimpressora=5\r\nmapear_impr=sim\r\n");
    ConfigIni config;
    DadosConfig dados;
    LeIni(config, dados);
    EXPECT_EQ(dados.nomeEmpresa, u"Mercado Preço Bom"_s);
    EXPECT_EQ(dados.complemento, u"Centro"_s);
    EXPECT_EQ(dados.informacao1, u"Troca em 7 dias"_s);
    EXPECT_TRUE(dados.limparFila);
    EXPECT_FALSE(dados.impressaoFreq);
    EXPECT_TRUE(dados.removerCifrao);
    EXPECT_EQ(dados.cbEtq, 3);
    EXPECT_EQ(dados.impressora, 5);
    EXPECT_EQ(dados.mapearImpr, u"sim"_s);

    writeConfig("[Dados]\r\ncomplemento=Bairro Novo\r\n");
    LeIni(config, dados);
    EXPECT_EQ(dados.nomeEmpresa, u"Mercado Preço Bom"_s);
    EXPECT_EQ(dados.complemento, u"Bairro Novo"_s);
    EXPECT_EQ(dados.informacao1, u"Troca em 7 dias"_s);
    EXPECT_FALSE(dados.limparFila);
    EXPECT_EQ(dados.cbEtq, 0);
}

TEST(ConfigIni, TypedWritesLandInTheirSections)
{
    ScopedRoot root;
    ConfigIni config;
    config.setNomeEmpresa(u"Açougue"_s);
    config.setValidarEan(false);
    config.setImagemLogo(300);
    config.setForcarSincProdutos(false);
    config.setCaminhoLogo(u"/x/Logo/1.bmp"_s);
    config.setVAtual(u"1.3"_s);
    ConfigIni again;
    EXPECT_EQ(again.nomeEmpresa(), u"Açougue"_s);
    EXPECT_FALSE(again.validarEan());
    EXPECT_EQ(again.imagemLogo(), 300);
    EXPECT_EQ(again.imagemProduto(), 150);
    EXPECT_FALSE(again.forcarSincProdutos());
    EXPECT_EQ(again.ini().readString(u"Empresa"_s, u"CaminhoLogo"_s, {}), u"/x/Logo/1.bmp"_s);
    EXPECT_EQ(again.vAtual(), u"1.3"_s);
}
