#pragma once

#include <QMessageBox>
#include <QStringList>
#include <functional>

enum class TipoDialogo
{
    Aviso,
    Erro,
    Informacao,
    Confirmacao
};

// Standard result codes of the program's dialogs.
namespace ResultadoDialogo {
constexpr int Ok = 1;
constexpr int Cancelar = 2;
constexpr int Sim = 6;
constexpr int Nao = 7;
} // namespace ResultadoDialogo

// A standard message dialog whose button captions are replaced, in order, by
// `Captions`; each captioned button grows by 3 pixels per character. Returns the
// standard result code of the button pressed.
int Mensagem(const QString &Msg, const QString &Title, TipoDialogo DlgType,
    QMessageBox::StandardButtons Buttons, const QStringList &Captions, QWidget *parent = nullptr);

// Every dialog the windows show to the operator goes through here, so that tests
// can answer them instead of a person.
class Dialogos
{
public:
    struct Pedido
    {
        TipoDialogo tipo;
        QString titulo;
        QString texto;
        QMessageBox::StandardButtons botoes;
        QStringList legendas;
    };
    using Resposta = std::function<int(const Pedido &)>;

    static int mostrar(QWidget *parent, const Pedido &pedido);
    static void aviso(QWidget *parent, const QString &titulo, const QString &texto);
    static void erro(QWidget *parent, const QString &titulo, const QString &texto);
    static void informacao(QWidget *parent, const QString &titulo, const QString &texto);
    static bool confirmar(QWidget *parent, const QString &titulo, const QString &texto);

    // Replaces the real dialogs (tests); an empty function restores them.
    static void substituir(Resposta resposta);

private:
    static Resposta &substituto();
};
