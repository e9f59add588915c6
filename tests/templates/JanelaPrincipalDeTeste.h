#pragma once

#include "BancoDeTeste.h"
#include "Mensagem.h"
#include "SessaoUsuario.h"
#include "TfrmPrincipal.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

// The main window on a fresh station, shown on first use; its dialogs are
// answered with `m_resposta` and kept in `m_dialogos`.
class JanelaPrincipalDeTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialogos::substituir([this](const Dialogos::Pedido &pedido) {
            m_dialogos.append(pedido);
            return m_resposta;
        });
    }

    void TearDown() override
    {
        m_janela.reset();
        Dialogos::substituir({});
    }

    TfrmPrincipal &janela()
    {
        if (!m_janela) {
            m_janela = std::make_unique<TfrmPrincipal>(m_banco.dm(), m_sessao);
            m_janela->mostrar();
            QApplication::setActiveWindow(m_janela.get());
        }
        return *m_janela;
    }

    QStringList textos() const
    {
        QStringList lista;
        for (const auto &dialogo : m_dialogos)
            lista.append(dialogo.texto);
        return lista;
    }

    BancoDeTeste m_banco;
    SessaoUsuario m_sessao;
    std::unique_ptr<TfrmPrincipal> m_janela;
    QList<Dialogos::Pedido> m_dialogos;
    int m_resposta = ResultadoDialogo::Sim;
};
