// The CT-e service status and emission mode of the console: the CT-e modes of the mode
// box, the emission form a CT-e is stamped with, the status query and its parse, the
// mode change asked of the manager, and the manager's CT-e mode read at show.

#include <exception>
#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/frame/U_ORBEX.h"

namespace {

// One row of the mode box. A row's position in kModosCTe is also its item index, and the other
// methods rely on that with bare numbers: index 1 is FS-DA in carregarModosCTe, validarStatusCTe,
// alterarModoCTe and retornaModoCTe. Reordering the table means changing all of them.
struct ModoCTe {
    const char* texto;
    std::int16_t codigo;
};
// The items of the box, in order, with their emission codes.
constexpr ModoCTe kModosCTe[] = {{"Normal", 1}, {"FS-DA", 5}, {"SVC-RS", 7}, {"SVC-SP", 8}};

}  // namespace

namespace edoc {

// Searches an upper-case copy of the first ten characters but cuts the result from the text as
// received, so its casing survives: "Normal - x" gives "Normal". With no known mode the length
// stays 0 and the result is empty.
QString palavraModoCTe(const QString& modoAtual) {
    const QString inicio = modoAtual.left(10).toUpper();
    int tamanho = 0;
    if (inicio.contains(QStringLiteral("NORMAL"))) tamanho = 6;
    else if (inicio.contains(QStringLiteral("FSDA"))) tamanho = 4;
    else if (inicio.contains(QStringLiteral("SVCRS")) || inicio.contains(QStringLiteral("SVCSP"))) tamanho = 5;
    return modoAtual.left(tamanho).trimmed();
}

}  // namespace edoc

void TF_eDoc::carregarModosCTe() {
    comboModo->ClearItems();
    for (const auto& m : kModosCTe) comboModo->AddItem(QString::fromLatin1(m.texto));
    comboModo->SetItemIndex(0);
    // The index, Tag and indiceModoConfirmado_ start together at 0, the Normal item, and move
    // together whenever a mode is confirmed.
    comboModo->Tag = 0;
    indiceModoConfirmado_ = 0;
    // Without an active query holding a row there is no company to ask about, so FS-DA is allowed.
    // The order of the tests keeps FieldByName from running on a null, closed or empty query.
    db::Query* ativa = queryAtiva();
    vPermiteContigenciaFSDA = ativa == nullptr || !ativa->Active() || ativa->IsEmpty() ||
                              permiteContingenciaFSDA(ativa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    if (!vPermiteContigenciaFSDA) desabilitarItemModo(comboModo, 1, false);
}

edoc::TFormaEmissao TF_eDoc::retornaFormaEmissaoCTe() {
    edoc::TFormaEmissao forma;
    const int indice = comboModo->ItemIndex();
    // With no item selected (index -1) the code and description keep their defaults; the
    // contingency reason is filled in either way.
    if (indice >= 0 && indice < static_cast<int>(std::size(kModosCTe))) {
        forma.codigo = kModosCTe[indice].codigo;
        forma.descricao = QString::fromLatin1(kModosCTe[indice].texto);
    }
    forma.MotivoContingencia = motivoContingencia();
    return forma;
}

void TF_eDoc::consultarStatusCTe() {
    consultarStatusDocumento(edoc::endpoint::cte, [this](const QString& retorno) { validarStatusCTe(retorno); });
}

void TF_eDoc::consultarStatusDocumento(const QString& familia, const std::function<void(const QString&)>& validar) {
    // The button doubles as a lock: it is disabled before the request goes out, so another call
    // returns here until it is enabled again.
    if (!btnAtualizaStatus->isEnabled()) return;
    try {
        // 1.
        btnAtualizaStatus->SetEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), ui::clBlack);
        // 2.
        const QString retorno = IdHTTP1.Get(edoc::endpoint::status(familia));
        // 3.
        if (verificarCertificadoVencido(retorno)) return;
        // 4.
        edoc::validaException(retorno, delimitador_);
        validar(retorno);
        // Reached only when the parse has not thrown, so the progress text stays on screen after a
        // failure.
        RichProgresso->Clear();
        TimerAtualizaStatus.SetEnabled(true);
    } catch (const db::EAbort&) {
        // Rethrown as it is, so callers can still tell an abort from the runtime_error made by the
        // next handler.
        throw;
    } catch (const std::exception& e) {
        // 5.
        throw std::runtime_error(e.what());
    }
}

void TF_eDoc::validarStatusCTe(const QString& retorno) {
    const edoc::StatusServico status = edoc::lerStatusServico(retorno);
    // 1.
    lblAmbiente->SetCaption(status.ambiente);
    // 2. and 3.
    const QString palavra = edoc::palavraModoCTe(status.modo);
    // The manager's words carry no hyphen, unlike the box's texts: "SVCRS" selects index 2, shown
    // as "SVC-RS". An unknown word leaves -1, and the selection, Tag and confirmed index stay as
    // they were.
    int indice = -1;
    if (palavra == u"Normal") indice = 0;
    else if (palavra == u"FSDA") indice = 1;
    else if (palavra == u"SVCRS") indice = 2;
    else if (palavra == u"SVCSP") indice = 3;
    if (indice >= 0 && indice < comboModo->count()) {
        comboModo->SetItemIndex(indice);
        comboModo->Tag = indice;
        indiceModoConfirmado_ = indice;
    }
    // Follows the box and not `indice`, so the group stays right for the current selection when
    // the mode was not recognised.
    GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() == 1);
    // 4. and 5.
    lblScan->SetCaption(status.scan);
    lblSefaz->SetCaption(status.sefaz);
}

void TF_eDoc::alterarModoCTe(const QString& descricao) {
    try {
        // 1.
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), ui::clBlack);
        // 2.
        const QString palavra = QString(descricao).remove(u'-').trimmed();
        const QString retorno = IdHTTP1.Get(edoc::endpoint::mudaModo(edoc::endpoint::cte, palavra));
        // 3.
        exibirLog(QStringLiteral("recuperando retorno ..."), ui::clBlack);
        edoc::validaException(retorno, delimitador_);
        validarModo(retorno);
        // Set only after the answer passed both checks; if one throws, the previously confirmed
        // index is kept.
        indiceModoConfirmado_ = comboModo->ItemIndex();
        // 4.
        if (comboModo->ItemIndex() != 1) consultarStatusCTe();
        // 5.
        if (descricao.toUpper() != u"FS-DA") {
            GroupBoxMotivoContingencia->SetVisible(false);
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + descricao,
                           ui::MsgDlgType::Information, ui::mbOK);
        } else {
            GroupBoxMotivoContingencia->SetVisible(true);
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + descricao +
                               QStringLiteral("\rInforme o Motivo da Contingência."),
                           ui::MsgDlgType::Information, ui::mbOK);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 6.
        ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                           QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

QString TF_eDoc::retornaModoCTe() {
    const QString retorno = IdHTTP1.Get(edoc::endpoint::configuracaoCTe());
    edoc::validaException(retorno, delimitador_);
    const QString maiuscula = retorno.toUpper();
    // Any answer without this pair is taken as normal emission and returns before a control is
    // touched. Only FSDA goes on to move the box and show the reason group.
    if (!maiuscula.contains(QStringLiteral("MODOOPERACAO=FSDA"))) return QStringLiteral("NORMAL");
    const qsizetype pos = maiuscula.indexOf(QStringLiteral("AMBIENTE="));
    // "AMBIENTE=" has nine characters, so pos + 9 is the first one of the value: "Ambiente=2" at
    // position 0 yields "2", Homologação. A missing key yields an empty string and therefore
    // Produção.
    const QString ambiente = pos >= 0 ? retorno.mid(pos + 9, 1) : QString();
    lblAmbiente->SetCaption(ambiente == u"2" ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
    comboModo->SetItemIndex(1);
    comboModo->Tag = 1;
    indiceModoConfirmado_ = 1;
    GroupBoxMotivoContingencia->SetVisible(true);
    return QStringLiteral("CONTINGENCIA");
}
