#pragma once

#include "BackofficeAccount.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// The contents of a data folder, read once when the server starts:
//   accounts.json   sign-in accounts (array of objects)
//   catalogue.json  product objects (array)
//   empresa.txt     company payload ("emp"), UTF-8 in the file, served as Windows-1252
//   cliente.txt     client payload ("down"), likewise
//   policy.json     version policy
// Pictures (fotos_produtos/, ex/) and the update package are read per request.
class BackofficeData final
{
public:
    struct Product
    {
        QByteArray json; // compact JSON object, as served
        QDateTime changedAt; // "data_alteracao"; invalid when absent or unreadable
    };

    // Throws Erro when a required file is missing or unreadable.
    static BackofficeData load(const QString &folder);

    const QString &folder() const { return m_folder; }
    const QList<BackofficeAccount> &accounts() const { return m_accounts; }
    // The account with this code and password that may fetch data: accepted by the
    // sign-in and neither blocked ("sitlog" "1") nor cancelled ("2").
    const BackofficeAccount *acceptedAccount(const QString &usuario, const QString &senha) const;

    const std::vector<Product> &products() const { return m_products; }
    // Promotion objects of every product whose "promo_valor_varejo" is above 0.
    const QList<QByteArray> &promotions() const { return m_promotions; }

    // Absent when the data folder has no such file.
    const std::optional<QByteArray> &companyPayload() const { return m_companyPayload; }
    const std::optional<QByteArray> &clientPayload() const { return m_clientPayload; }
    const std::optional<QByteArray> &policy() const { return m_policy; }

    // "yyyy-MM-dd HH:mm:ss", the form of "data_alteracao" and of a decoded DATA_SINC.
    static QDateTime parseMoment(const QString &text);

private:
    QString m_folder;
    QList<BackofficeAccount> m_accounts;
    std::vector<Product> m_products;
    QList<QByteArray> m_promotions;
    std::optional<QByteArray> m_companyPayload;
    std::optional<QByteArray> m_clientPayload;
    std::optional<QByteArray> m_policy;
};
