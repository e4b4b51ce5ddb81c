#pragma once

// The simplified document of the shipping list's invoices whose category issues
// documents without fiscal validity (GERA_DOC_SEM_VALIDADE_FISCAL 1): the invoices under
// ORBEX.CLAUSULA_IN key 0, each on its own pages with the recipient, its titles
// ("Fatura"), its items ("Dados do Produto") and the carrier and volumes. It looks
// like an invoice, so every page carries "DOCUMENTO SEM VALOR FISCAL" in its header.
// Once printed (or previewed) its invoices are 'I'.

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"

namespace db {
class Database;
}

class TR_Nota_Faturada_Documento {
public:
    explicit TR_Nota_Faturada_Documento(db::Database& base);

    db::Query Q_Doc;
    db::Query Q_Tit;
    db::Query Q_Item;
    db::Query Q_Atualiza_Situacao;
    report::ReportLayout ppReport_Doc;

    // The report's events: before printing (the data and, once, the logo), before each
    // invoice's header (its titles and items), after printing (the invoices 'I').
    void ppReport_DocBeforePrint();
    void ppHeaderBand_DocBeforePrint(const report::PrintContext& contexto);
    void ppReport_DocAfterPrint();

    // The preview of the list's print: the report on screen, then the invoices 'I'.
    void Visualiza();
    // The same pages to a PDF file (the benchmark, the tests), then the invoices 'I'.
    int ExportaPdf(const QString& caminho);

private:
    void CriaConsultas();
    void CriaRelatorio();
    bool logoCarregado_ = false;
};
