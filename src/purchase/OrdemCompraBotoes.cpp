// Which toolbar buttons and editing controls of the purchase-order editor can be used,
// by the order's situation, its modification, the user's rights, the company's approval
// switches, the slaughter scale and the settlements of its lots.

#include <QApplication>
#include <QStyle>

#include <initializer_list>

#include "platform/data/Query.h"
#include "platform/ui/Menus.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/purchase/OrdemCompraLotesRegras.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

namespace {

// The pictures of the situation buttons: the list's images, the undo one shared.
enum class Imagem { Fechar, Cancelar, Aprovar, Retorna };

const char* nomeImagem(Imagem imagem) {
    switch (imagem) {
    case Imagem::Fechar:
        return "ImageFechar";
    case Imagem::Cancelar:
        return "ImageCancelar";
    case Imagem::Aprovar:
        return "ImageAprovar";
    case Imagem::Retorna:
        break;
    }
    return "ImageRetorna";
}

void poeImagem(ui::TSpeedButton* botao, Imagem imagem) {
    QStyle* estilo = QApplication::style();
    if (estilo != nullptr) {
        QStyle::StandardPixmap figura = QStyle::SP_BrowserReload;
        switch (imagem) {
        case Imagem::Fechar:
            figura = QStyle::SP_DialogSaveButton;
            break;
        case Imagem::Cancelar:
            figura = QStyle::SP_DialogCancelButton;
            break;
        case Imagem::Aprovar:
            figura = QStyle::SP_DialogApplyButton;
            break;
        case Imagem::Retorna:
            figura = QStyle::SP_ArrowBack;
            break;
        }
        botao->SetGlyph(estilo->standardIcon(figura));
    }
    botao->setProperty(kPropriedadeImagem, QString::fromUtf8(nomeImagem(imagem)));
}

// A switch of the company or a right of the user: set only when its value is 1.
bool vale1(const db::Query& q, const char* campo) {
    return q.Active() && !q.IsEmpty() && q.FieldByName(QString::fromUtf8(campo)).AsFloat() == 1;
}

const QString kFecha = QStringLiteral("Fecha Ordem Compra");
const QString kCancela = QStringLiteral("Cancela Aprovação");
const QString kAprova = QStringLiteral("Aprova Ordem Compra");

}  // namespace

bool TF_OrdemCompraDetalhe::CondicaoAprovacao() const {
    return vale1(Q_Parametros, "APROVACAO_ORDEM_COMPRA") && F_OrdemCompra != nullptr && F_OrdemCompra->Q_Permissao.Active() &&
           !F_OrdemCompra->Q_Permissao.IsEmpty();
}

bool TF_OrdemCompraDetalhe::LoteAtualComAcerto() const {
    if (!Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty()) return false;
    if (const db::Field* marca = Q_LoteAbate.FindField(QStringLiteral("EXISTE_ACERTO"))) return marca->AsFloat() == 1;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.ACERTO_LOTE AL"),
             QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
             QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0 LIMIT 1")};
    q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    q.Open();
    return !q.IsEmpty();
}

void TF_OrdemCompraDetalhe::AtivaBotoes(db::DataSet& tabela) {
    ConfiguraMonitoramento();

    const QString situacao = tabela.FieldByName(QStringLiteral("Situação")).AsString();
    const db::Field& modifica = tabela.FieldByName(QStringLiteral("ID_MODIFICA_OC"));
    const bool cancela = vale1(Q_Funcionario, "CANCELAR_ORDEM_COMPRA_GADO");
    const bool tabelaDesconto = vale1(Q_Funcionario, "ALTERA_TAB_DESCONTO_GADO");
    const bool aprova = CondicaoAprovacao();
    // One line of the situation table: the enabled state of Fechar, Cancelar, Aprovar
    // and Modificar (Modificar left as it is when absent), their pictures and hints,
    // the discount-table buttons and the future-market box.
    struct Estado {
        bool fechar, cancelar, aprovar;
        int modificar;  // -1 unchanged
        Imagem imagens[3];
        QString dicas[3];
        bool desconto, mercadoFuturo;
    };
    auto aplica = [&](const Estado& e) {
        SpeedButton25->SetEnabled(e.fechar);
        SpeedButton28->SetEnabled(e.cancelar);
        SpeedButton38->SetEnabled(e.aprovar);
        if (e.modificar >= 0) btnModificar->SetEnabled(e.modificar == 1);
        ui::TSpeedButton* botoes[] = {SpeedButton25, SpeedButton28, SpeedButton38};
        for (int i = 0; i < 3; ++i) {
            poeImagem(botoes[i], e.imagens[i]);
            botoes[i]->SetHint(e.dicas[i]);
        }
        btnIncluirTabelaDesconto->SetEnabled(e.desconto);
        btnAlterarTabelaDesconto->SetEnabled(e.desconto);
        ckbNegociacaoMercadoFuturo->SetEnabled(e.mercadoFuturo);
    };
    const Imagem normal[3] = {Imagem::Fechar, Imagem::Cancelar, Imagem::Aprovar};
    auto itens = [this](bool habilita) {
        for (ui::TSpeedButton* b : {SpeedButton6, SpeedButton11, SpeedButton13}) b->SetEnabled(habilita);
    };
    auto formas = [this](bool habilita) {
        SpeedButton15->SetEnabled(habilita);
        SpeedButton16->SetEnabled(habilita);
    };
    if (situacao == QLatin1String("PE")) {
        aplica({true, true, false, -1, {normal[0], normal[1], normal[2]}, {kFecha, kCancela, kAprova}, true, true});
        formas(true);
        DBGrid14->SetReadOnly(false);
        itens(true);
    } else if (situacao == QLatin1String("FE") && modifica.IsNull()) {
        aplica({true, cancela, aprova, 0, {Imagem::Retorna, normal[1], normal[2]},
                {QStringLiteral("Desfazer fechamento"), kCancela, kAprova}, tabelaDesconto, false});
    } else if (situacao == QLatin1String("FE") && modifica.AsFloat() > 0) {
        aplica({false, cancela, aprova, 0, {normal[0], normal[1], Imagem::Retorna},
                {QStringLiteral("Desfazer fechamento"), kCancela, kAprova}, tabelaDesconto, false});
        itens(true);
        formas(true);
    } else if (situacao == QLatin1String("CA")) {
        aplica({false, true, false, 0, {normal[0], Imagem::Retorna, normal[2]},
                {kFecha, QStringLiteral("Desfazer cancelamento"), kAprova}, true, false});
    } else if (situacao == QLatin1String("AC")) {
        aplica({false, false, false, 0, {normal[0], normal[1], normal[2]}, {kFecha, kCancela, kAprova}, true, false});
    } else if (situacao == QLatin1String("AP")) {
        aplica({false, cancela, aprova, 1, {normal[0], normal[1], Imagem::Retorna},
                {kFecha, kCancela, QStringLiteral("Desfazer aprovação")}, tabelaDesconto, false});
    } else if (situacao == QLatin1String("RE")) {
        aplica({false, false, false, 1, {normal[0], normal[1], normal[2]}, {kFecha, kCancela, kAprova}, tabelaDesconto, false});
        SpeedButton6->SetEnabled(habilitaBotaoInclui());
        SpeedButton11->SetEnabled(true);
        SpeedButton13->SetEnabled(true);
    }

    // The approval block.
    const bool aprovacao = vale1(Q_Parametros, "APROVACAO_ORDEM_COMPRA");
    if (aprovacao && (situacao == QLatin1String("AP") || situacao == QLatin1String("RE") || situacao == QLatin1String("FE"))) {
        SpeedButton6->SetEnabled(habilitaBotaoInclui());
        SpeedButton11->SetEnabled(false);
        SpeedButton13->SetEnabled(false);
        HabilitaEdicaoCabecalho(false);
        if (situacao == QLatin1String("RE") || situacao == QLatin1String("AP")) {
            formas(false);
            DBGrid14->SetReadOnly(true);
        }
        AdrockDBDateTimeEdit1->SetEnabled(false);
        AdrockDBDateTimeEdit2->SetEnabled(false);
        DBGrid14->SetReadOnly(true);
        const bool bloqueia = vale1(Q_Parametros, "BLOQ_NEGOCIACAO_OC_APROVADA");
        for (ui::TControl* c : NegociacaoBloqueavel()) c->SetEnabled(!bloqueia);
        formas(!bloqueia);
        if (bloqueia) {
            AdrockDBDateTimeEdit1->SetEnabled(true);
            AdrockDBDateTimeEdit2->SetEnabled(true);
        }
        DBGrid14->SetReadOnly(bloqueia);
    }

    // A first lot released for billing keeps the discount tables as they are.
    Q_LoteAbate.Close();
    Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(tabela.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
    Q_LoteAbate.Open();
    if (!Q_LoteAbate.IsEmpty() && !Q_LoteAbate.FieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).IsNull()) {
        btnIncluirTabelaDesconto->SetEnabled(false);
        btnAlterarTabelaDesconto->SetEnabled(false);
    }
    AtivaBotoesLotes(tabela);
}

void TF_OrdemCompraDetalhe::AtivaBotoesLotes(db::DataSet& tabela) {
    if (gera_faturamento_ordem_compra != 1 || btnAcerto == nullptr) return;
    const QVariant ordem = tabela.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    db::Query precos(db::Data_Base());
    precos.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.LOTE_ABATE_PRECO LP"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = LP.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND LP.VALOR_UNITARIO IS NOT NULL AND LP.ID_ESPECIE_GADO_NOTA IS NOT NULL"),
        QStringLiteral("   AND LP.ESPECIE_PAUTA IS NOT NULL AND LP.DESCONTO IS NOT NULL AND LP.PESO_LIQUIDO IS NOT NULL"),
        QStringLiteral(" LIMIT 1"),
    };
    precos.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    precos.Open();
    std::optional<ordem_compra::AcertoDaOrdem> primeiro;
    if (!precos.IsEmpty()) {
        db::Query acertos(db::Data_Base());
        acertos.SQL = {
            QStringLiteral("SELECT /*PRG# 3362*/ AC.ENCERRADO, MAX(ANF.SEQUENCIAL_NOTA_ENTRADA) SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("  FROM ORBEX_PEC.ACERTO AC"),
            QStringLiteral("  JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = AC.ID_ACERTO"),
            QStringLiteral(" WHERE AC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
            QStringLiteral(" GROUP BY AC.ENCERRADO"),
            QStringLiteral(" ORDER BY 2 ASC NULLS LAST"),
        };
        acertos.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
        acertos.Open();
        if (!acertos.IsEmpty())
            primeiro = ordem_compra::AcertoDaOrdem{acertos.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull(),
                                                   acertos.FieldByName(QStringLiteral("ENCERRADO")).AsFloat() == 1};
    }
    const std::optional<bool> estado = ordem_compra::BotaoAcerto(!precos.IsEmpty(), primeiro,
                                                                 tabela.FieldByName(QStringLiteral("Situação")).AsString());
    if (estado) btnAcerto->SetEnabled(*estado);
}

std::vector<ui::TControl*> TF_OrdemCompraDetalhe::NegociacaoBloqueavel() const {
    return {cxDBRadioGroup1, DBCheckBox2, cxDBRadioGroupNegociacao, DBEdit4, b_moeda};
}

void TF_OrdemCompraDetalhe::HabilitaEdicaoCabecalho(bool flag) {
    if (!vale1(Q_Parametros, "APROVACAO_ORDEM_COMPRA")) return;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit1, DBEdit2, DBEdit3, SpeedButton12, SpeedButton9, SpeedButton10,
                                                               DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
        c->SetEnabled(flag);
}

void TF_OrdemCompraDetalhe::BloqueioEscalaAbate() {
    if (!F_OrdemCompra->VerificaExisteEscalaAbate()) return;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit2, DBEdit3, SpeedButton9, SpeedButton10, DBEDT_ResponsavelAbate,
                                                               BTN_ResponsavelAbate})
        c->SetEnabled(false);
}

void TF_OrdemCompraDetalhe::BloqueioLoteAcertado() {
    Q_Consulta_Acerto.Close();
    Q_Consulta_Acerto.ParamByName(QStringLiteral("ID_LOTE_ABATE"))
        .SetValue(Q_LoteAbate.Active() && !Q_LoteAbate.IsEmpty() ? Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value()
                                                                 : QVariant());
    Q_Consulta_Acerto.Open();
    if (Q_Consulta_Acerto.IsEmpty()) return;
    HabilitaControles(this, false);
    B_Sair->SetEnabled(true);
    for (const char* nome : {"Detalhe1", "Detalhe2", "MenuItem7", "Adiciona1", "Adiciona2", "Adiciona4", "Adiciona5", "Modifica1",
                             "Modifica2", "Modifica4", "Exclui1", "Exclui2", "Exclui4", "Exclui5", "Detalhes1", "MenuItem12"})
        if (auto* item = findChild<ui::TMenuItem*>(QString::fromUtf8(nome))) item->setEnabled(false);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBCheckBox2, cxDBRadioGroupNegociacao, DBCheckBox4})
        c->SetEnabled(false);
    if (auto* romaneio = findChild<ui::TSpeedButton*>(QStringLiteral("SpeedButton3"))) romaneio->SetEnabled(false);
    DBGrid14->SetReadOnly(true);
}

void TF_OrdemCompraDetalhe::BloqueioAprovacao() {
    const QString situacao = F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Situação")).AsString();
    if (!vale1(Q_Parametros, "APROVACAO_ORDEM_COMPRA") ||
        !(situacao == QLatin1String("AP") || situacao == QLatin1String("RE") || situacao == QLatin1String("FE")))
        return;
    SpeedButton6->SetEnabled(habilitaBotaoInclui());
    SpeedButton11->SetEnabled(false);
    SpeedButton13->SetEnabled(false);
    HabilitaEdicaoCabecalho(false);
    if ((situacao == QLatin1String("RE") && LoteAtualComAcerto()) || situacao == QLatin1String("AP")) {
        SpeedButton15->SetEnabled(false);
        SpeedButton16->SetEnabled(false);
        DBGrid14->SetReadOnly(true);
    }
    AdrockDBDateTimeEdit1->SetEnabled(false);
    AdrockDBDateTimeEdit2->SetEnabled(false);
    DBGrid14->SetReadOnly(true);
    if (vale1(Q_Parametros, "BLOQ_NEGOCIACAO_OC_APROVADA")) {
        for (ui::TControl* c : NegociacaoBloqueavel()) c->SetEnabled(false);
        AdrockDBDateTimeEdit1->SetEnabled(true);
        AdrockDBDateTimeEdit2->SetEnabled(true);
        SpeedButton15->SetEnabled(false);
        SpeedButton16->SetEnabled(false);
        DBGrid14->SetReadOnly(true);
    } else {
        for (ui::TControl* c : NegociacaoBloqueavel()) c->SetEnabled(true);
    }
}
