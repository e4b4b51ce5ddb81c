/*
 * Lists the rows of inconsistencia_contabilizacao in a read-only grid and prints the same rows as
 * an A4 report. The constructor builds the query text, the grid and the report layout but does not
 * open the query; FormCreate opens it and stores the company and period texts. A print runs from
 * B_ImprimeClick through PreparaRelatorio, which puts those two texts into the page header before
 * the pages are prepared. Grid and report share Q_Inconsistencia, so FormCreate has to run before
 * anything is printed.
 */
#include "src/frame/U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/report/ReportRender.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"

// The constructor points this at the newest window and FormDestroy sets it back to null, so code
// using it must allow for null.
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

// DS_Inconsistencia takes the address of Q_Inconsistencia; the query must stay declared first in
// the class so that it is constructed before the data source and destroyed after it.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")),
      Q_Inconsistencia(db::Data_Base()),
      DS_Inconsistencia(&Q_Inconsistencia)
{
    F_ProcessarContabilizacaoInconsistencia = this;

    Q_Inconsistencia.Name = QStringLiteral("Q_Inconsistencia");
    // The alias descricao holds the first 250 characters of the error text for the grid, while i.*
    // still delivers the whole descricao_erro for the report.
    Q_Inconsistencia.SQL = QStringList{
        QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from orbex_fis.inconsistencia_contabilizacao i"),
        QStringLiteral(" order by i.data, i.especie")};

    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    SetBorderStyle(ui::bsSizeable);
    SetClientSize(760, 420);

    B_Imprime = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                      QStringLiteral("Imprimir o relatório"), forms::Glifo::Imprime, 10);

    cxGrid1 = new ui::TDBGrid(this, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(ui::alClient);
    cxGrid1->SetReadOnly(true);
    cxGrid1->SetDataSource(&DS_Inconsistencia);
    cxGrid1->AddColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60)
        ->SetFooter(ui::TFooterKind::Count, QStringLiteral("Total:,0"));
    cxGrid1->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 75);
    cxGrid1->AddColumn(QStringLiteral("CHAVE"), QStringLiteral("Chave"), 90);
    cxGrid1->AddColumn(QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), 70);
    cxGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 90);
    cxGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 360);
    cxGrid1->SetFooterVisible(true);

    CriaRelatorio();

    B_Imprime->OnClick = [this](ui::TObject* sender) { B_ImprimeClick(sender); };
}

void TF_ProcessarContabilizacaoInconsistencia::CriaRelatorio()
{
    Relatorio.name = QStringLiteral("Relatorio");
    Relatorio.title = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio.unit = report::Unit::Millimetre;
    Relatorio.page.size = QPageSize::A4;

    // Header labels and detail fields repeat the same left edges and widths, for example Chave at
    // 20 mm with a width of 25 mm. A column moved here must move in the detail band as well. The
    // last one ends at 105 + 85 = 190 mm, where the ruled lines end too.
    report::Band& cabecalho = Relatorio.pageHeader;
    cabecalho.name = QStringLiteral("Cabecalho");
    cabecalho.height = 30;
    cabecalho.addLabel(QStringLiteral("Relação Inconsistências Contabilização"), QRectF(0, 0, 190, 7))
        .bold()
        .size(12)
        .alignCenter();
    cabecalho.addLabel(QStringLiteral("Empresa:"), QRectF(0, 9, 18, 5)).bold();
    // Stays empty until RelatorioBeforePrint looks it up by this name. That lookup uses the found
    // item directly, so renaming pplbEmpresa or pplbPeriodo means changing both places.
    cabecalho.addLabel(QString(), QRectF(18, 9, 170, 5)).named(QStringLiteral("pplbEmpresa"));
    cabecalho.addLabel(QStringLiteral("Período:"), QRectF(0, 15, 18, 5)).bold();
    cabecalho.addLabel(QString(), QRectF(18, 15, 170, 5)).named(QStringLiteral("pplbPeriodo"));
    cabecalho.addLabel(QStringLiteral("Data"), QRectF(0, 23, 20, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Chave"), QRectF(20, 23, 25, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Empresa"), QRectF(45, 23, 15, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Espécie"), QRectF(60, 23, 20, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Documento"), QRectF(80, 23, 25, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Descrição"), QRectF(105, 23, 85, 5)).bold();
    cabecalho.addLine(QLineF(0, 29, 190, 29));

    // The section keeps to the grid's query, so the printout follows the same order by date and
    // kind.
    report::Section& secao = Relatorio.addSection(&Q_Inconsistencia, QStringLiteral("Q_Relatorio"));
    secao.detail.name = QStringLiteral("Detalhe");
    secao.detail.height = 5;
    secao.detail.addField(QStringLiteral("CODIGO_EMPRESA"), QRectF(45, 0, 15, 5));
    secao.detail.addField(QStringLiteral("ESPECIE"), QRectF(60, 0, 20, 5));
    secao.detail.addField(QStringLiteral("DATA"), QRectF(0, 0, 20, 5), QStringLiteral("dd/mm/yyyy"));
    secao.detail.addField(QStringLiteral("CHAVE"), QRectF(20, 0, 25, 5));
    secao.detail.addField(QStringLiteral("DOCUMENTO"), QRectF(80, 0, 25, 5));
    // Prints the uncut error text, which can need more than one line of 85 mm, hence the wrapping.
    secao.detail.addField(QStringLiteral("DESCRICAO_ERRO"), QRectF(105, 0, 85, 5)).wrap();

    report::Band& rodape = Relatorio.pageFooter;
    rodape.name = QStringLiteral("Rodape");
    rodape.height = 8;
    rodape.addLine(QLineF(0, 1, 190, 1));
    rodape.addLabel(QStringLiteral("Emissão:"), QRectF(0, 2, 16, 5));
    rodape.addSystem(QStringLiteral("{DATE}"), QRectF(16, 2, 40, 5));
    rodape.addLabel(QStringLiteral("Pag.:"), QRectF(160, 2, 12, 5));
    rodape.addSystem(QStringLiteral("{PAGE}"), QRectF(172, 2, 18, 5)).alignRight();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    Q_Inconsistencia.Open();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // The server's clock is read once for each end of the period, as the screen always did.
    sPeriodoContabil = db::DateToStr(DataHoraServidor().date()) + QStringLiteral(" a ") +
                       db::DateToStr(DataHoraServidor().date());
}

void TF_ProcessarContabilizacaoInconsistencia::FormDestroy(ui::TObject* Sender)
{
    TF_Single_Form5::FormDestroy(Sender);
    // Only the window the global still points to may clear it: when a second instance has replaced
    // the pointer, destroying the first leaves it alone.
    if (F_ProcessarContabilizacaoInconsistencia == this)
        F_ProcessarContabilizacaoInconsistencia = nullptr;
}

// Copies the two fields at every preparation, so a value changed after FormCreate reaches the next
// printout.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio.pageHeader.findItem(QStringLiteral("pplbEmpresa"))->text = sEmpresaContabil;
    Relatorio.pageHeader.findItem(QStringLiteral("pplbPeriodo"))->text = sPeriodoContabil;
}

// The header texts have to be in the layout before prepareReport turns it into pages.
report::PreparedReport TF_ProcessarContabilizacaoInconsistencia::PreparaRelatorio()
{
    RelatorioBeforePrint();
    return report::prepareReport(Relatorio);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TObject* Sender)
{
    Q_UNUSED(Sender);
    // Straight to the default printer, without a preview.
    report::printReport(PreparaRelatorio(), QString());
}
