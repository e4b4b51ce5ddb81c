#pragma once

// "Ordem de Entrega": the delivery order of the invoices of a shipping list (key 0 of
// ORBEX.CLAUSULA_IN), one per shipping list and customer, with what the customer takes,
// the declaration of receipt and the signature lines, previewed on the screen.

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/report/ReportLayout.h"

namespace db {
class Query;
}

namespace outgoing {

// The rows of the delivery order: the invoices under key 0, by shipping list, customer,
// invoice number and product description.
QStringList SqlOrdemCarregamento();

// The place and date of the declaration: "Campo Grande, Vinte e Oito de Dezembro de 2026".
QString DataPorExtenso(const QString& cidade, const QDate& data);

// The layout over `Q_Ordem_Carregamento`; `logotipo` goes into the header when it is not
// null; `data` is the day the declarations are signed.
report::ReportLayout RP_Ordem_Carregamento(db::Query& Q_Ordem_Carregamento, const QImage& logotipo, const QDate& data);

}  // namespace outgoing
