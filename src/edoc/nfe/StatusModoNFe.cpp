// The console's NF-e service status and emission mode: the status query with its
// 180-second hold on "Atualiza", the parse of its reply into the labels and the mode
// box, the mode change asked of the manager, the emission form a note is stamped with,
// and the FS-DA item that a company's parameters bar.

#include "src/edoc/U_eDoc.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <exception>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The list object that marks a mode the company bars.
constexpr int kItemDesabilitado = 1;

// Draws a barred mode in grey (on white when it is the highlighted one), the others as
// every list draws them, so that the user sees FS-DA and why it cannot be chosen.
class DelegateModoNFe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.data(Qt::UserRole).toInt() != kItemDesabilitado) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->fillRect(option.rect, Qt::white);
        painter->setPen(Qt::gray);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

}  // namespace

// ---- Status -------------------------------------------------------------------------------

void TF_eDoc::btnAtualizaStatusClick(ui::TObject*) { atualizarStatusFacade(); }

void TF_eDoc::TimerAtualizaStatusTimer(ui::TObject*) {
    btnAtualizaStatus->SetEnabled(true);
    TimerAtualizaStatus.SetEnabled(false);
}

void TF_eDoc::atualizarStatusFacade() {
    if (BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860) return;
    // The MDF-e and NFS-e tabs query their own services with those documents.
    try {
        if (nfseAtiva()) {
            // The NFS-e has no service status of its own: the display is reset.
            prepararStatusNFSe();
            return;
        }
        if (verificaAbaMDFe())
            consultarStatusMDFe();
        else if (contextoCTe())
            consultarStatusCTe();
        else
            consultarStatusServicoNFe();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

void TF_eDoc::consultarStatusServicoNFe() {
    try {
        // 1.
        if (BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860) return;
        // 2.
        if (!btnAtualizaStatus->isEnabled()) return;
        // 3.
        edoc::TFormaEmissao forma;
        formaEmissaoSelecionada(forma);
        if (forma.descricao == u"FS-DA" || forma.descricao == u"EPEC") return;
        // 4.
        btnAtualizaStatus->SetEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), ui::clBlack);
        const QString retorno = IdHTTP1.Get(edoc::endpoint::status(edoc::endpoint::nfe));
        // 5.
        if (verificarCertificadoVencido(retorno)) return;
        // Hiding the failure panel enables the action buttons again; the query just ran,
        // so "Atualiza" waits for its timer.
        btnAtualizaStatus->SetEnabled(false);
        // 6.
        carregarModosNFe();
        const QString modo = validarStatus(retorno);
        // 7.
        if (modo != u"EPEC") {
            edoc::validaException(retorno, delimitador_);
            TimerAtualizaStatus.SetEnabled(true);
        } else {
            TimerAtualizaStatus.SetEnabled(false);
        }
        // 8.
        RichProgresso->Clear();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 9.
        throw std::runtime_error(e.what());
    }
}

QString TF_eDoc::validarStatus(const QString& retorno) {
    const edoc::StatusServico status = edoc::lerStatusServico(retorno);
    // 1.
    lblAmbiente->SetCaption(status.ambiente);
    // 2. and 3.
    const int indice = edoc::indiceModoStatus(status.modo);
    if (indice >= 0 && indice < comboModo->count()) {
        comboModo->SetItemIndex(indice);
        comboModo->Tag = indice;
        indiceModoConfirmado_ = indice;
    }
    GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() != 0);
    // 4. and 5.
    lblScan->SetCaption(status.scan);
    lblSefaz->SetCaption(status.sefaz);
    // 6.
    return status.modo;
}

// ---- Mode change --------------------------------------------------------------------------

void TF_eDoc::alterarModoNFe(const QString& descricao) {
    try {
        // 1.
        const QString palavra = edoc::palavraModoManager(descricao);
        // 2.
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), ui::clBlack);
        const QString retorno = IdHTTP1.Get(edoc::endpoint::mudaModo(edoc::endpoint::nfe, palavra));
        exibirLog(QStringLiteral("recuperando retorno ..."), ui::clBlack);
        edoc::validaException(retorno, delimitador_);
        validarModo(retorno);
        indiceModoConfirmado_ = comboModo->ItemIndex();
        // 3.
        if (descricao.toUpper() != u"NORMAL") {
            GroupBoxMotivoContingencia->SetVisible(true);
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + descricao +
                               QStringLiteral("\rInforme o Motivo da Contingência."),
                           ui::MsgDlgType::Information, ui::mbOK);
        } else {
            GroupBoxMotivoContingencia->SetVisible(false);
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + descricao,
                           ui::MsgDlgType::Information, ui::mbOK);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 4. The manager kept its mode: the box goes back to it before the status is
        // asked again (which the 180-second hold may skip).
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
        voltarModoConfirmado();
        ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                           QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
        consultarStatusServicoNFe();
    }
}

void TF_eDoc::alterarModoFacade() {
    if (verificaAbaMDFe()) {
        alterarModoMDFe(retornaFormaEmissaoMDFe().descricao);
        return;
    }
    if (contextoCTe()) {
        alterarModoCTe(retornaFormaEmissaoCTe().descricao);
        return;
    }
    if (ui::MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes) {
        // The manager was not told: the box goes back to the mode the manager is in, so
        // that the next notes are not stamped with another.
        voltarModoConfirmado();
        return;
    }
    edoc::TFormaEmissao forma;
    formaEmissaoSelecionada(forma);
    alterarModoNFe(forma.descricao);
    HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::voltarModoConfirmado() {
    comboModo->SetItemIndex(indiceModoConfirmado_);
    comboModo->Tag = comboModo->ItemIndex();
    GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() > 0);
}

void TF_eDoc::validarModo(const QString& retorno) {
    exibirLog(edoc::textoRetornoModo(retorno, delimitador_), ui::clBlack);
}

// ---- The mode box -------------------------------------------------------------------------

void TF_eDoc::carregarModosNFe() {
    comboModo->ClearItems();
    comboModo->AddItem(QStringLiteral("Normal"));
    comboModo->AddItem(QStringLiteral("FS-DA"));
    abrirParametros(Q_Parametros);
    comboModo->AddItem(Q_Parametros.IsEmpty() ? QStringLiteral("SVC-RS") : Q_Parametros.FieldByName(QStringLiteral("SVC")).AsString());
    comboModo->AddItem(QStringLiteral("EPEC"));
    // The permission is read for the company whose list is shown now, not kept from
    // the show of the form, which comes after the first status query.
    db::Query* ativa = queryAtiva();
    vPermiteContigenciaFSDA = ativa == nullptr || !ativa->Active() || ativa->IsEmpty() ||
                              permiteContingenciaFSDA(ativa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    if (!vPermiteContigenciaFSDA) desabilitarItemModo(comboModo, 1, false);
}

void TF_eDoc::desabilitarItemModo(ui::TComboBox* box, int index, bool habilitado) {
    if (habilitado || index < 0 || index >= box->count()) return;
    if (box->itemData(index, Qt::UserRole).toInt() == kItemDesabilitado) return;
    box->setItemText(index, box->itemText(index) + QStringLiteral(" (Desabilitado)"));
    box->setItemData(index, kItemDesabilitado, Qt::UserRole);
    if (box->ItemIndex() == index) box->Tag = -1;
}

bool TF_eDoc::itemModoDesabilitado(int index) const {
    return index >= 0 && index < comboModo->count() &&
           comboModo->itemData(index, Qt::UserRole).toInt() == kItemDesabilitado;
}

void TF_eDoc::comboModoChange(ui::TObject*) {
    // A pick from the open list is judged by the close-up, as the list closes.
    if (comboModo->PickedFromList()) return;
    if (itemModoDesabilitado(comboModo->ItemIndex()))
        comboModo->SetItemIndex(comboModo->Tag);
    else
        comboModo->Tag = comboModo->ItemIndex();
}

void TF_eDoc::comboModoCloseUp(ui::TObject*) {
    if (!comboModo->PickedFromList()) return;
    if (itemModoDesabilitado(comboModo->ItemIndex())) {
        comboModo->SetItemIndex(0);
        comboModo->Tag = 0;
        ui::MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        // Normal is shown now while the manager may be elsewhere: the box goes back to the
        // manager's mode as a refused change does.
        voltarModoConfirmado();
        throw db::EAbort();
    }
    comboModo->Tag = comboModo->ItemIndex();
    alterarModoFacade();
}

void TF_eDoc::configurarComboModo() {
    comboModo->view()->setItemDelegate(new DelegateModoNFe(comboModo->view()));
    comboModo->OnChange = [this](ui::TObject* s) { comboModoChange(s); };
    comboModo->OnCloseUp = [this](ui::TObject* s) { comboModoCloseUp(s); };
}

// ---- Emission form of a note --------------------------------------------------------------

void TF_eDoc::formaEmissaoSelecionada(edoc::TFormaEmissao& Forma_Emissao) {
    Forma_Emissao = edoc::formaEmissaoDoModo(comboModo->ItemIndex(), comboModo->Text());
}

QString TF_eDoc::motivoContingencia() { return ComboBoxMotivoContingencia->Text(); }

void TF_eDoc::carregarMotivosContingencia(const QString& texto) {
    ComboBoxMotivoContingencia->SetItems(edoc::motivosContingencia(texto));
    ComboBoxMotivoContingencia->SetItemIndex(-1);
}

void TF_eDoc::setarFormaEmissaoNota(double id_nota, int forma_emissao, const QString& justificativa) {
    try {
        db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_nfe.pkg_nota_fiscal__setarformaemissao"));
        proc.AddParam(QStringLiteral("p_id_nota")).SetAsFloat(id_nota);
        proc.AddParam(QStringLiteral("p_forma_emissao")).SetAsInteger(forma_emissao);
        proc.AddParam(QStringLiteral("p_justificativa")).SetAsString(justificativa);
        proc.ExecProc();
    } catch (const std::exception& e) {
        throw std::runtime_error(("Problemas ao setar a forma de Emissão para Contingência! " + QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

void TF_eDoc::aplicarFormaEmissao(TNFe& nota) {
    edoc::TFormaEmissao forma;
    formaEmissaoSelecionada(forma);
    nota.descricaoFormaEmissao = forma.descricao;
    setarFormaEmissaoNota(nota.id_nota, forma.codigo, motivoContingencia());
}
