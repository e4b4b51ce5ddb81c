#include "src/payables/U_Relatorio_Solicitacao_Cheque.h"

#include <QPrinter>

#include "platform/data/Database.h"
#include "platform/report/ReportRender.h"

#include "src/frame/U_ORBEX.h"

std::function<void(const report::PreparedReport&, QPrinter&)> TF_Relatorio_Solicitacao_Cheque::Impressao =
    [](const report::PreparedReport& paginas, QPrinter& impressora) { report::printReport(paginas, impressora); };

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque() : Q_Relatorio(db::Data_Base()) {
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    Q_Relatorio.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ V.SEQUENCIAL_TITULO_PAGAR, V.CODIGO_EMPRESA, V.CODIGO_ESPECIE, V.NUMERO_TITULO,"),
        QStringLiteral("       V.CODIGO_FORNECEDOR, V.RAZAO_SOCIAL_FORNECEDOR, V.DATA_VENCIMENTO, V.VALOR,"),
        QStringLiteral("       NVL(V.MORA_DIARIA, 0) * GREATEST(CAST(SYSDATE() AS DATE) - CAST(V.DATA_VENCIMENTO AS DATE), 0) VALOR_MORA,"),
        QStringLiteral("       CASE V.TIPO_DESCONTO WHEN 'P' THEN V.VALOR * NVL(V.DESCONTO, 0) / 100"),
        QStringLiteral("                            WHEN 'V' THEN NVL(V.DESCONTO, 0) ELSE 0 END VALOR_DESCONTO"),
        QStringLiteral("  FROM ORBEX_FIN.V_TITULO_PAGAR V"),
        QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR IN (SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0)"),
        QStringLiteral(" ORDER BY V.RAZAO_SOCIAL_FORNECEDOR, V.DATA_VENCIMENTO, V.SEQUENCIAL_TITULO_PAGAR"),
    };

    QuickRep1.title = QStringLiteral("Solicitação de Cheque");
    QuickRep1.page.margins = QMarginsF(10, 10, 10, 10);
    report::Band& cabecalho = QuickRep1.pageHeader;
    cabecalho.height = 22;
    cabecalho.addLabel(QStringLiteral("Solicitação de Cheque"), QRectF(0, 0, 190, 8)).bold();
    cabecalho.addSystem(QStringLiteral("Emissão: {DATETIME}"), QRectF(130, 9, 60, 5));
    const struct {
        const char* titulo;
        double x, largura;
    } colunas[] = {{"Chave", 0, 16}, {"Esp.", 16, 10}, {"Número", 26, 24}, {"Favorecido", 50, 58},
                   {"Vencimento", 108, 20}, {"Valor", 128, 20}, {"Mora", 148, 20}, {"Desconto", 168, 22}};
    for (const auto& c : colunas) cabecalho.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 16, c.largura, 5)).bold();
    report::Section& secao = QuickRep1.addSection(&Q_Relatorio, QStringLiteral("Q_Relatorio"));
    secao.detail.height = 5;
    secao.detail.addField(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QRectF(0, 0, 16, 5));
    secao.detail.addField(QStringLiteral("CODIGO_ESPECIE"), QRectF(16, 0, 10, 5));
    secao.detail.addField(QStringLiteral("NUMERO_TITULO"), QRectF(26, 0, 24, 5));
    secao.detail.addField(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), QRectF(50, 0, 58, 5));
    secao.detail.addField(QStringLiteral("DATA_VENCIMENTO"), QRectF(108, 0, 20, 5), QStringLiteral("dd/mm/yyyy"));
    for (const auto& [campo, x] : {std::pair{"VALOR", 128.0}, std::pair{"VALOR_MORA", 148.0}, std::pair{"VALOR_DESCONTO", 168.0}})
        secao.detail.addField(QString::fromLatin1(campo), QRectF(x, 0, 20, 5), QStringLiteral("#,##0.00")).alignRight();
}

void TF_Relatorio_Solicitacao_Cheque::Carrega(const QList<QVariant>& chaves) {
    LimpaClausulaIn(0);
    for (const QVariant& chave : chaves) InsereClausulaIn(0, chave);
    Q_Relatorio.Close();
    Q_Relatorio.Open();
}

report::PreparedReport TF_Relatorio_Solicitacao_Cheque::Prepara() { return report::prepareReport(QuickRep1); }

void TF_Relatorio_Solicitacao_Cheque::Imprime(QPrinter& impressora) {
    // The page does not print when it has no title.
    if (!Q_Relatorio.Active() || Q_Relatorio.IsEmpty()) return;
    Impressao(Prepara(), impressora);
}
