// Companies that do not transmit NF-e print their invoices on pre-printed paper through
// report layouts stored in the database: the print panel's buttons, the print run with
// the confirmation of the form's first number, the situation "A" ("Impressa") written
// after each note is printed, and the cancellation of printed invoices through the
// console's cancellation.

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/report/ReportTemplate.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/layout/SqlNotaLayout.h"
#include "src/edoc/layout/U_LayoutNotaFiscal.h"
#include "src/edoc/layout/U_eDocValidaNumeroNota.h"
#include "src/frame/U_ORBEX.h"

void TF_eDoc::criaImpressaoLayout() {
    Q_NotaFiscal.Name = QStringLiteral("Q_NotaFiscal");
    Q_NotaFiscal.SQL = layout_nota::sqlNotaFiscal();
    Q_NotaFiscal.AfterScroll = [this](db::DataSet& d) { Q_NotaFiscalAfterScroll(d); };
    Q_ItemNota.Name = QStringLiteral("Q_ItemNota");
    Q_ItemNota.SQL = layout_nota::sqlItemNota();
    ppQ_Reports.Name = QStringLiteral("ppQ_Reports");
    ppQ_Reports.SQL = layout_nota::sqlLayoutPorId();
    imprimirPaginasLayout = [](const report::PreparedReport& paginas, QPrinter& impressora) {
        report::printReport(paginas, impressora);
    };
    btnImprimeNota->OnClick = [this](ui::TObject* s) { btnImprimeNotaClick(s); };
    BtnCancelaIntegral->OnClick = [this](ui::TObject* s) { BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](ui::TObject* s) { BtnCancelaFormularioClick(s); };
}

void TF_eDoc::btnImprimeNotaClick(ui::TObject*) { imprimirNotasLayout(selecionarNFe()); }

void TF_eDoc::BtnCancelaIntegralClick(ui::TObject*) { cancelarImpressao(0); }

void TF_eDoc::BtnCancelaFormularioClick(ui::TObject*) { cancelarImpressao(1); }

void TF_eDoc::CriaNovoReport() {
    CurrentReport = std::make_unique<report::ReportLayout>();
    CurrentReport->title = QStringLiteral("Nota Fiscal");
}

void TF_eDoc::AtribuiPropriedadesImpressora() {
    impressoraLayout = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // The user's preferred printer when this workstation has it, else the default one.
    const QString preferida = Q_UsuarioPreferencias.Active() && !Q_UsuarioPreferencias.IsEmpty()
                                  ? Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).AsString().trimmed()
                                  : QString();
    if (!preferida.isEmpty() && QPrinterInfo::availablePrinterNames().contains(preferida))
        impressoraLayout->setPrinterName(preferida);
    TF_LayoutNotaFiscal::SetCustomForm(*impressoraLayout, QStringLiteral("Custom"), 18, 18);
}

bool TF_eDoc::validarImpressaoLayout(db::DataSet& notas) {
    const int quantidade = notas.RecordCount();
    if (quantidade == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        return false;
    }
    if (quantidade >= 51) {
        ui::MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        return false;
    }
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_NFE.NOTA_FISCAL"),
        QStringLiteral(" WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral("   AND NVL(SITUACAO, ' ') <> 'D'"),
    };
    q.Open();
    if (q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        return false;
    }
    return true;
}

void TF_eDoc::imprimirNotasLayout(db::Query& notas) {
    // 1.
    if (!validarImpressaoLayout(notas)) return;
    TF_eDocValidaNumeroNota* confirmacao = nullptr;
    db::Database& base = db::Data_Base();
    try {
        // 2.
        AtribuiPropriedadesImpressora();
        // 3.
        notas.First();
        confirmacao = ui::Create<TF_eDocValidaNumeroNota>(this);
        F_eDocValidaNumeroNota = confirmacao;
        confirmacao->v_numero_nota = notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat();
        // 4. and 5.
        if (confirmacao->ShowModal() == ui::mrOk) {
            for (notas.First(); !notas.Eof(); notas.Next()) {
                const double id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
                // The note is held from its print to its mark, so that a second workstation
                // printing the same selection is refused instead of printing it twice.
                base.StartTransaction();
                db::Query trava(base);
                trava.SQL = {QStringLiteral(
                    "SELECT SITUACAO FROM ORBEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL FOR UPDATE")};
                trava.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id);
                trava.Open();
                if (trava.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"D") {
                    base.Rollback();
                    ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"),
                                   ui::MsgDlgType::Warning, ui::mbOK);
                    db::Abort();
                }
                // 5.1 to 5.3
                CriaNovoReport();
                removerFontesDadosNota();
                criarFontesDadosNota(id);
                // 5.4
                ppQ_Reports.Close();
                ppQ_Reports.ParamByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))
                    .SetValue(Q_NotaFiscal.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).Value());
                ppQ_Reports.Open();
                if (Q_NotaFiscal.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsFloat() <= 0 || ppQ_Reports.IsEmpty()) {
                    base.Rollback();
                    ui::MessageDlg(QStringLiteral("Layout não cadastrado na Categoria ") +
                                       Q_NotaFiscal.FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString() +
                                       QStringLiteral("! Por favor, verifique!"),
                                   ui::MsgDlgType::Error, ui::mbOK);
                    db::Abort();
                }
                // 5.5
                *CurrentReport = report::layoutFromJson(ppQ_Reports.FieldByName(QStringLiteral("LAYOUT")).AsBytes());
                CurrentReport->name = ppQ_Reports.FieldByName(QStringLiteral("DESCRICAO")).AsString();
                for (auto [nome, dados] : {std::pair{layout_nota::kPipelineNota, &Q_NotaFiscal},
                                           std::pair{layout_nota::kPipelineItens, &Q_ItemNota}}) {
                    try {
                        CurrentReport->bindDataSet(QString::fromLatin1(nome), dados);
                    } catch (const std::logic_error&) {
                        // A layout that prints nothing of this dataset.
                    }
                }
                // The pages go out on the paper of the pre-printed form the printer was given.
                report::PreparedReport paginas = report::prepareReport(*CurrentReport);
                paginas.pageSize = impressoraLayout->pageLayout().pageSize();
                paginas.orientation = QPageLayout::Portrait;
                imprimirPaginasLayout(paginas, *impressoraLayout);
                // 5.6
                marcarNotaImpressa(id);
            }
        }
    } catch (const db::EAbort&) {
        if (base.InTransaction()) base.Rollback();
    } catch (...) {
        // A failure of the run (the printer, the template, the mark) reaches the user;
        // the notes printed before it stay printed.
        if (base.InTransaction()) base.Rollback();
        if (confirmacao != nullptr) confirmacao->Free();
        F_eDocValidaNumeroNota = nullptr;
        reselecionarNotas(notas);
        throw;
    }
    // 6.
    if (confirmacao != nullptr) confirmacao->Free();
    F_eDocValidaNumeroNota = nullptr;
    reselecionarNotas(notas);
}

void TF_eDoc::removerFontesDadosNota() {
    Q_NotaFiscal.Close();
    Q_ItemNota.Close();
}

void TF_eDoc::criarFontesDadosNota(double id_nota) {
    Q_ItemNota.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota);
    Q_NotaFiscal.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota);
    Q_NotaFiscal.Open();
    Q_NotaFiscalAfterScroll(Q_NotaFiscal);
}

void TF_eDoc::Q_NotaFiscalAfterScroll(db::DataSet&) {
    Q_ItemNota.Close();
    if (Q_NotaFiscal.Active() && !Q_NotaFiscal.IsEmpty())
        Q_ItemNota.ParamByName(QStringLiteral("id_nota_fiscal"))
            .SetValue(Q_NotaFiscal.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    Q_ItemNota.Open();
}

void TF_eDoc::marcarNotaImpressa(double id_nota) {
    db::Database& base = db::Data_Base();
    try {
        db::Query q(base);
        q.SQL = {QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")};
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
        q.ExecSQL();
        if (base.InTransaction()) base.Commit();
    } catch (const std::exception& e) {
        if (base.InTransaction()) base.Rollback();
        throw std::runtime_error((QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r") +
                                  QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

// ---- Cancellation of printed invoices ----------------------------------------------------------

void TF_eDoc::cancelarImpressao(int pImprime) {
    TCancelamentoNotas cancelamento;
    cancelamento.pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?");
    cancelamento.imprime = pImprime;
    // The panel's buttons: all of them back afterwards, "Documentos" and "Comprovante"
    // only with the others.
    cancelamento.habilitar = [this](bool sim) { habilitaControlesImpressao(sim, false); };
    cancelamento.aposConfirmada = [this] {
        GroupCancelamento->SetVisible(true);
        GroupCancelamento->SetHeight(50);
    };
    cancelarNotasSelecionadas(cancelamento);
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    BtnCancelaIntegral->SetEnabled(habilitar);
    btnDocumentosNota->SetEnabled(habilitar);
    btnComprovanteNota->SetEnabled(habilitar);
    BtnCancelaFormulario->SetEnabled(habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
    if (habilitarCasoException) {
        btnDocumentosNota->SetEnabled(true);
        btnComprovanteNota->SetEnabled(true);
    }
}
