/*
 * Provides the base dialog for report parameters together with its exports to workbook and PDF.
 * Preview and print clicks pass through wrappers installed by FormCreate, which share one flag and
 * call the events saved from the buttons. The preview window and the export dialog are created for
 * one call, reached through global pointers, and released whether the call succeeds or throws.
 * There are two workbook paths: exportar_excel2 hands the dataset to the report library and shows
 * failures itself, while exportar_excel walks the rows here and lets errors reach the caller. Each
 * export settles the final file name first, so questions and writing refer to the same file.
 */
#include "src/forms/C_Print_Form5.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "platform/report/Xlsx.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/U_Preview.h"
#include "src/forms/U_RelatorioExportar.h"

TF_Print_Form5* F_Print_Form5 = nullptr;

namespace {

const QString kPrintForm5ArquivoExiste =
    QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString kPrintForm5Exportado = QStringLiteral("Relatório exportado com sucesso");

// Only asks; an existing file is not removed here. Any answer other than Yes counts as a refusal,
// including closing the message.
bool printForm5PodeGravar(const QString& arquivo) {
    if (!QFile::exists(arquivo)) return true;
    return ui::MessageDlg(kPrintForm5ArquivoExiste, ui::MsgDlgType::Warning, ui::mbYesNo) == ui::mrYes;
}

// Puts the dataset back on its row after a walk, with its controls told once.
class PrintForm5Percurso {
public:
    // The controls are switched off before the walk so that they don't follow each row. An empty
    // dataset has no row to mark, so marca_ stays as constructed and the destructor has nothing to
    // return to.
    explicit PrintForm5Percurso(db::DataSet& dados) : dados_(dados) {
        dados_.DisableControls();
        if (!dados_.IsEmpty()) marca_ = dados_.GetBookmark();
    }
    // Runs on the error path too, when a cell fails to be written. An exception leaving a
    // destructor would end the program, so a failed return to the row is swallowed here, and
    // EnableControls stands outside the try so that it still balances DisableControls.
    ~PrintForm5Percurso() {
        try {
            if (marca_.valid() && dados_.BookmarkValid(marca_)) dados_.GotoBookmark(marca_);
        } catch (...) {
            // The row is gone; the export stands.
        }
        dados_.EnableControls();
    }
    // A copy would enable the controls a second time for a single disable.
    PrintForm5Percurso(const PrintForm5Percurso&) = delete;
    PrintForm5Percurso& operator=(const PrintForm5Percurso&) = delete;

private:
    db::DataSet& dados_;
    db::Bookmark marca_;
};

// The older workbook export: the first `colunas` fields, each column as wide as its
// title (plus 3) or its longest value (plus 10), cells typed by the field.
void printForm5GravaPlanilha(db::DataSet& dados, const QString& arquivo, int colunas) {
    ui::WaitCursor ampulheta;
    report::XlsxWorkbook livro(arquivo);
    report::XlsxSheet planilha = livro.addSheet(QStringLiteral("Plan1"));
    // 8.43 is the least width a column gets. The count must not be negative or exceed the
    // dataset's fields, since it sizes this vector and indexes Fields; exportar_excel limits it
    // beforehand.
    std::vector<double> larguras(static_cast<size_t>(colunas), 8.43);
    // The titles go in even when there are no rows: an empty export still says what
    // its columns were.
    for (int c = 0; c < colunas; ++c) {
        const db::Field& campo = dados.Fields(c);
        const QString titulo = campo.DisplayLabel.isEmpty() ? campo.FieldName() : campo.DisplayLabel;
        double& largura = larguras[static_cast<size_t>(c)];
        // An 8-character title fits and keeps 8.43; one of 9 characters sets the width to 12.
        if (largura < titulo.size()) largura = titulo.size() + 3;
        planilha.writeText(0, c, titulo);
    }
    // A closed dataset yields a workbook with the title row alone.
    if (dados.Active()) {
        // Lives only for this block, so the dataset is back on its row before the widths are set
        // and the workbook is closed.
        PrintForm5Percurso percurso(dados);
        // Row 0 holds the titles, so data starts at row 1.
        int linha = 1;
        for (dados.First(); !dados.Eof(); dados.Next(), ++linha) {
            for (int c = 0; c < colunas; ++c) {
                const db::Field& campo = dados.Fields(c);
                // A null leaves its cell unwritten and has no say in the column's width.
                if (campo.IsNull()) continue;
                const QString texto = campo.DisplayText();
                double& largura = larguras[static_cast<size_t>(c)];
                // The comparison is with the padded width so far: a 20-character value sets 30, a
                // later one of 25 characters leaves it at 30, and one of 31 raises it to 41. The
                // displayed text is measured even for cells written as numbers or dates.
                if (largura < texto.size()) largura = texto.size() + 10;
                // By the field's type, not by what its text looks like: a code such as
                // "00123" stays text with its zeros.
                switch (campo.DataType()) {
                case db::FieldType::Integer:
                case db::FieldType::Float:
                    planilha.writeNumber(linha, c, campo.AsFloat(), campo.DisplayFormat);
                    break;
                case db::FieldType::Date:
                    planilha.writeDate(linha, c, campo.AsDateTime(), QStringLiteral("dd/mm/yyyy"));
                    break;
                case db::FieldType::DateTime:
                    planilha.writeDate(linha, c, campo.AsDateTime(), QStringLiteral("dd/mm/yyyy hh:nn:ss"));
                    break;
                default:
                    planilha.writeText(linha, c, texto);
                    break;
                }
            }
        }
    }
    // Widths are known only after the last row has been measured, so they are applied here and not
    // with the titles.
    for (int c = 0; c < colunas; ++c) planilha.setColumnWidth(c, larguras[static_cast<size_t>(c)]);
    livro.close();
}

}  // namespace

// Only the text after the last dot counts, in any case, and the path comes back with its own
// spelling: "vendas.XLS" stays, "vendas" becomes "vendas.xlsx" and "mapa.v2" becomes
// "mapa.v2.xlsx".
QString NomePlanilhaExportacao(const QString& caminho) {
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    if (extensao == QLatin1String("xlsx") || extensao == QLatin1String("xls")) return caminho;
    return caminho + QStringLiteral(".xlsx");
}

// "vendas.PDF" stays as it is, while "vendas.txt" becomes "vendas.txt.pdf": another extension is
// kept, not replaced.
QString NomePdfExportacao(const QString& caminho) {
    if (caminho.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return caminho;
    return caminho + QStringLiteral(".pdf");
}

TF_Print_Form5::TF_Print_Form5(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("Relatorio"));
    SetBorderStyle(ui::bsSingle);
    SetPosition(ui::poScreenCenter);
    SetClientSize(420, 200);
    KeyPreview = true;
    Enter.enabled = true;
    Enter.memoKeepsEnter = true;

    const forms::BarraFerramentas barra = forms::CriaBarraFerramentas(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;
    B_Visualiza = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                        QStringLiteral("Exibir o relatório em vídeo"), forms::Glifo::Detalhe, 10);
    B_Imprime = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                      QStringLiteral("Imprimir o relatório"), forms::Glifo::Imprime, 20);
    B_Exportar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"),
                                       QStringLiteral("Exportar"), forms::Glifo::Grava, 30);
    // This button and B_Envia start hidden and get no click handler here, so a descendant that
    // shows one must bind its OnClick too.
    B_Exportar->SetVisible(false);
    B_Envia = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Envia"), QStringLiteral("&Envia"),
                                    QStringLiteral("Enviar E-mail"), forms::Glifo::Nenhum, 40);
    B_Envia->SetVisible(false);
    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Fechar a janela"), forms::Glifo::Sair, forms::OrdemSair);
    ToolButton1 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton1"), forms::OrdemSair - 1);

    B_Visualiza->OnClick = [this](ui::TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::ToolButton6Click(ui::TObject*) { Close(); }

void TF_Print_Form5::B_ConfiguraClick(ui::TObject*) { PrintDialog1.Execute(this); }

void TF_Print_Form5::B_SairClick(ui::TObject*) { Close(); }

void TF_Print_Form5::FormCreate(ui::TObject*) {
    ui::ProcessMessages();
    // Whatever is bound at this moment becomes the guarded action, be it a descendant's own
    // handler or the constructor's call to the virtual method. An OnClick assigned after this step
    // replaces the wrapper and runs without the guard.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](ui::TObject* s) { VisualizaProtegido(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { ImprimeProtegido(s); };
    BotaoClicado = false;
}

void TF_Print_Form5::FormKeyPress(ui::TObject*, QChar&) {}

void TF_Print_Form5::FormShow(ui::TObject*) {}

void TF_Print_Form5::B_VisualizaClick(ui::TObject*) {}

void TF_Print_Form5::B_ImprimeClick(ui::TObject*) {}

// BotaoClicado is common to preview and print, so either one holds back the other while it runs.
void TF_Print_Form5::VisualizaProtegido(ui::TObject* Sender) {
    forms::ExecutaBotaoProtegido(*this, BotaoClicado, EventoVisualizaFilho, Sender);
}

void TF_Print_Form5::ImprimeProtegido(ui::TObject* Sender) {
    forms::ExecutaBotaoProtegido(*this, BotaoClicado, EventoImprimeFilho, Sender);
}

// Capturing the report by reference works because MostraPreview runs the callback before it
// returns; the callback must not be kept for later.
void TF_Print_Form5::Preview(ui::TObject*, report::ReportLayout& Report) {
    MostraPreview([&Report](TF_Preview& janela) { janela.Execute(Report); });
}

void TF_Print_Form5::Preview(ui::TObject*, forms::TRelatorioBase& Report) {
    MostraPreview([&Report](TF_Preview& janela) { janela.Execute(Report); });
}

// F_Preview points to a live window only while executa runs. Both exits free the window and clear
// the pointer, so no later code finds a released window through it, and the rethrow leaves the
// error for the caller to handle.
void TF_Print_Form5::MostraPreview(const std::function<void(TF_Preview&)>& executa) {
    F_Preview = ui::Create<TF_Preview>(this);
    try {
        executa(*F_Preview);
    } catch (...) {
        F_Preview->Free();
        F_Preview = nullptr;
        throw;
    }
    F_Preview->Free();
    F_Preview = nullptr;
}

// The ppRelatorio parameter hides the form's member of the same name, so the dialog gets what the
// caller passes and not what the form holds.
void TF_Print_Form5::exportar_relatorio(db::DataSet* Q_Registro, report::ReportLayout* ppRelatorio,
                                        int NumeroTotalColunas) {
    F_RelatorioExportar = ui::Create<TF_RelatorioExportar>(this);
    try {
        // The dialog must have its data before ShowModal, which returns only once it is closed.
        // The dataset and the report stay the caller's and have to outlive this call.
        F_RelatorioExportar->Q_Registro = Q_Registro;
        F_RelatorioExportar->ppRelatorio = ppRelatorio;
        F_RelatorioExportar->NumeroTotalColunas = NumeroTotalColunas;
        F_RelatorioExportar->ShowModal();
    } catch (...) {
        F_RelatorioExportar->Free();
        F_RelatorioExportar = nullptr;
        throw;
    }
    F_RelatorioExportar->Free();
    F_RelatorioExportar = nullptr;
}

void TF_Print_Form5::exportar_excel2(db::DataSet* Q_Registro, const QString& caminho) {
    const QString arquivo = NomePlanilhaExportacao(caminho);
    try {
        // Thrown inside the try on purpose of its effect: a missing dataset ends in the message
        // below, whereas exportar_excel lets the same error out to its caller.
        if (Q_Registro == nullptr) throw db::ELogicError(QStringLiteral("Não há dados para exportar."));
        report::XlsxExportOptions opcoes;
        opcoes.sheetName = QStringLiteral("Relatório");
        opcoes.visibleOnly = false;
        report::exportDataSetToSpreadsheet(*Q_Registro, arquivo, opcoes);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The fixed text tells the user to look at the office programs; the cause
        // below it says what really happened (a folder without room, a refused .xls).
        ui::MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
                                      "Office ou OpenOffice.") +
                           QStringLiteral("\r") + ui::ExceptionMessage(erro),
                       ui::MsgDlgType::Information, ui::mbOK);
        // Leaves here so that a failed export is not followed by the completion question.
        return;
    }
    // The workbook is already written at this point; declining only skips opening it.
    if (ui::MessageBox(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                       QStringLiteral(".:: Processo Concluído ::."), ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
        AbrePlanilha(arquivo);
}

void TF_Print_Form5::AbrePlanilha(const QString& arquivo) {
    // A failure to open affects only the viewing: the user gets a warning and the exported file
    // remains.
    if (forms::AbrePlanilhaNoDesktop(arquivo)) return;
    ui::MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                  "Verifique se algum destes softwares estão instalado!"),
                   QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
}

void TF_Print_Form5::exportar_pdf(report::ReportLayout* ppRelatorio, const QString& caminho) {
    if (ppRelatorio == nullptr) throw db::ELogicError(QStringLiteral("Não há relatório para exportar."));
    const QString arquivo = NomePdfExportacao(caminho);
    // The question is asked about the completed name, so "vendas" checks for "vendas.pdf". It
    // comes before the report is prepared, which spares that work when the user declines.
    if (!printForm5PodeGravar(arquivo)) return;
    report::exportPdf(report::prepareReport(*ppRelatorio), arquivo);
    ui::MessageDlg(kPrintForm5Exportado, ui::MsgDlgType::Information, ui::mbOK);
}

void TF_Print_Form5::exportar_excel(db::DataSet* Q_Registro, const QString& caminho, int NumeroTotalColunas) {
    if (Q_Registro == nullptr) throw db::ELogicError(QStringLiteral("Não há dados para exportar."));
    const QString arquivo = NomePlanilhaExportacao(caminho);
    // NomePlanilhaExportacao lets ".xls" through, but the writer used here produces only .xlsx, so
    // "vendas.xls" is refused before any question about replacing a file.
    if (QFileInfo(arquivo).suffix().toLower() != QLatin1String("xlsx"))
        throw report::EReportError(
            QStringLiteral("Esta exportação grava apenas planilhas no formato .xlsx. Salve a planilha no formato .xlsx."));
    if (!printForm5PodeGravar(arquivo)) return;
    // With 8 fields, a request for 3 gives 3, a request for 12 gives 8, and zero or a negative
    // number gives all 8. This limit keeps the field index in range during the walk.
    const int colunas = NumeroTotalColunas > 0 ? std::min(NumeroTotalColunas, Q_Registro->FieldCount())
                                               : Q_Registro->FieldCount();
    printForm5GravaPlanilha(*Q_Registro, arquivo, colunas);
    // Reached only when the writer has not thrown, so success is never announced for a failed
    // export.
    ui::MessageDlg(kPrintForm5Exportado, ui::MsgDlgType::Information, ui::mbOK);
}
