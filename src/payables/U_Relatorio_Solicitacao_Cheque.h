#pragma once

// The cheque-request page of the payable-title list: one line per title asked to be
// paid by cheque, with its interest of the day and its discount, A4 portrait.

#include <QList>
#include <QVariant>

#include <functional>

#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportLayout.h"

class QPrinter;

class TF_Relatorio_Solicitacao_Cheque {
public:
    TF_Relatorio_Solicitacao_Cheque();

    db::Query Q_Relatorio;
    report::ReportLayout QuickRep1;

    // Loads the titles of the keys (ORBEX.CLAUSULA_IN, key 0).
    void Carrega(const QList<QVariant>& chaves);
    // The pages as they will print; none when there is no title.
    report::PreparedReport Prepara();
    // Prints on the chosen printer; raises when the print system does not take the job.
    void Imprime(QPrinter& impressora);

    // How a prepared page set reaches the printer; tests put a printer that fails or
    // one that keeps the pages.
    static std::function<void(const report::PreparedReport&, QPrinter&)> Impressao;
};
