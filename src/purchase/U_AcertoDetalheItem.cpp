/*
 * Edits one payment line directly in the settlement window's Q_FormaPagamento, so there is no copy
 * to carry back. Leaving the payment term does most of the work: it fills the description, sets or
 * frees the due date, and picks the budget item from the kind of purchase and the term's days.
 * Leaving the percentage may fill the value, and leaving the budget item checks it. The F3 key and
 * the search buttons lead to the same exit handlers, so a picked code is treated like a typed one.
 */
#include "src/purchase/U_AcertoDetalheItem.h"

#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Params.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/AcertoRegras.h"
#include "src/purchase/U_Acerto.h"
#include "src/purchase/U_AcertoDetalhe.h"

TF_AcertoDetalheItem* F_AcertoDetalheItem = nullptr;

namespace {

// The payment term whose due date the user types.
constexpr qint64 kFormaVencimentoLivre = 99;

}  // namespace

// The owner is required: its DS_FormaPagamento is used right here, and later handlers reach both
// the line and the settlement through it. The owner also has to outlive this form, which holds
// only a plain pointer.
TF_AcertoDetalheItem::TF_AcertoDetalheItem(TF_AcertoDetalhe* owner)
    : TCF_DetalheAcertoFormaPagamento(owner, QStringLiteral("F_AcertoDetalheItem")),
      Q_EspecieTitulo(db::Data_Base()),
      detalhe_(owner) {
    SetCaption(QStringLiteral("Itens do Acerto Forma de Pagamento"));
    Q_EspecieTitulo.Name = QStringLiteral("Q_EspecieTitulo");
    Q_EspecieTitulo.SQL = {
        QStringLiteral("SELECT /*PRG# 7347*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO, CONTABILIZAR,"),
        QStringLiteral("       CODIGO_FORNECEDOR, OBRIGATORIO_RATEIO_CUSTO_PAGAR"),
        QStringLiteral("  FROM ORBEX_FIN.ESPECIE_TITULO"),
        QStringLiteral(" ORDER BY CODIGO_ESPECIE"),
    };
    // The combo lists CODIGO_ESPECIE for the user but stores SEQUENCIAL_ESPECIE_TITULO in the
    // line. The list and the line are separate sources, hence the two data source settings.
    DBLookupComboBox1->SetListSource(&DS_EspecieTitulo);
    DBLookupComboBox1->SetKeyField(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    DBLookupComboBox1->SetListField(QStringLiteral("CODIGO_ESPECIE"));
    DBLookupComboBox1->SetDataField(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    DBLookupComboBox1->SetDataSource(&detalhe_->DS_FormaPagamento);
    DBText1->SetDataField(QStringLiteral("Forma Pagamento"));
    DBText2->SetDataField(QStringLiteral("Empenho"));
    LigaFonte(&detalhe_->DS_FormaPagamento);

    SpeedButton12->OnClick = [this](ui::TObject* s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject* s, int& key, ui::TShiftState shift) { DBEdit1KeyDown(s, key, shift); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit2->OnKeyDown = [this](ui::TObject* s, int& key, ui::TShiftState shift) { DBEdit2KeyDown(s, key, shift); };
}

db::Query& TF_AcertoDetalheItem::Linha() const { return detalhe_->Q_FormaPagamento; }

// Usable only once the owner has its MainTable, which is dereferenced here without a test.
db::DataSet& TF_AcertoDetalheItem::Acerto() const { return *detalhe_->MainTable; }

void TF_AcertoDetalheItem::FormShow(ui::TObject* Sender) {
    TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
    db::Query& linha = Linha();
    Q_EspecieTitulo.Close();
    Q_EspecieTitulo.Open();
    // Set after the list is open, so that the line's current title kind can be found in it and
    // shown.
    DBLookupComboBox1->SetKeyValue(linha.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
    // An existing line already has a term, so its date lock is restored from the code: term 5
    // locks the date, term 99 leaves it open. A new line has no term to judge by, and its lock is
    // set when the term field is left.
    if (linha.State() == db::DataSetState::Edit)
        TravaVencimento(linha.FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).AsInteger() != kFormaVencimentoLivre);
    LeContaContabil();
}

void TF_AcertoDetalheItem::SpeedButton12Click(ui::TObject*) {
    // A pick from the search fires no exit event of its own, so the exit handler is called to fill
    // the dependent fields. A cancelled search changes nothing.
    if (EscolheFormaPagamento(Linha(), QStringLiteral("7347"))) DBEdit1Exit(DBEdit1);
}

// Derives the description, due date and budget item from the term code. It does nothing when the
// code is null or zero, or when the line isn't being edited, since writing a field needs a row in
// edit. An unknown code clears the description and leaves the due date and its lock as they were.
void TF_AcertoDetalheItem::DBEdit1Exit(ui::TObject*) {
    db::Query& linha = Linha();
    const db::Field& codigo = linha.FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"));
    if (codigo.IsNull() || codigo.AsFloat() == 0 || !forms::EmEdicao(linha)) return;
    const auto forma = BuscaRegistro(QStringLiteral("ORBEX_MAT.FORMA_PAGAMENTO"), QStringLiteral("DESCRICAO, DIAS"),
                                     QStringLiteral("CODIGO_FORMA_PAGAMENTO"), {}, codigo.Value());
    linha.FieldByName(QStringLiteral("Forma Pagamento"))
        .SetValue(forma ? QVariant(forma->ParamByName(QStringLiteral("DESCRICAO")).AsString()) : QVariant());
    // DIAS is read as text to keep an empty value apart from zero. "30" gives a due date 30 days
    // from today and "0" gives today, while an empty value gives no date at all.
    const QString diasTexto = forma ? forma->ParamByName(QStringLiteral("DIAS")).AsString() : QString();
    const std::optional<double> dias = diasTexto.isEmpty() ? std::nullopt : std::optional<double>(diasTexto.toDouble());

    if (codigo.AsInteger() != kFormaVencimentoLivre) {
        if (forma) {
            // Today comes from the server, so a wrong workstation clock can't shift the due date.
            const QDate hoje = DataHoraServidor().date();
            linha.FieldByName(QStringLiteral("DATA")).SetAsDate(dias ? hoje.addDays(static_cast<qint64>(*dias)) : QDate());
            TravaVencimento(true);
            if (DBLookupComboBox1->CanFocus()) DBLookupComboBox1->SetFocus();
        }
    } else {
        TravaVencimento(false);
    }

    const bool transferencia = Acerto().FieldByName(QStringLiteral("COMPRA_TRANSFERENCIA")).AsFloat() != 0;
    QVariant empenho;
    // The days take part in the choice as an optional value, so a term without days, or one not
    // found, reaches the rule as "no value" and not as zero.
    switch (ordem_compra::EmpenhoDaForma(transferencia, dias)) {
    case ordem_compra::EmpenhoAcerto::Transferencia:
        // The transfer item comes from the order's parameters, held by the settlement list. If
        // that list is gone, or its query is closed or empty, the budget item becomes null.
        empenho = F_Acerto != nullptr && F_Acerto->Q_Parametros.Active() && !F_Acerto->Q_Parametros.IsEmpty()
                      ? F_Acerto->Q_Parametros.FieldByName(QStringLiteral("empenho_transferencia")).Value()
                      : QVariant();
        break;
    case ordem_compra::EmpenhoAcerto::APrazo:
        empenho = BuscaConfiguracao(QStringLiteral("EMPENHO_A_PRAZO"));
        break;
    case ordem_compra::EmpenhoAcerto::AVista:
        empenho = BuscaConfiguracao(QStringLiteral("EMPENHO_A_VISTA"));
        break;
    }
    // Code and description are written together so they can't disagree. This happens each time the
    // term field is left during an edit, so it replaces a budget item chosen by hand before.
    linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
    linha.FieldByName(QStringLiteral("Empenho"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"),
                             {}, empenho));
}

void TF_AcertoDetalheItem::DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton12Click(Sender);
}

// Works out the value from the percentage and the settlement's net value. A null VALOR is passed
// as "no value" so that the rule can tell an unfilled line from one holding zero; when it returns
// nothing, the line's value stays as it is.
void TF_AcertoDetalheItem::DBEdit3Exit(ui::TObject*) {
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha)) return;
    const db::Field& valor = linha.FieldByName(QStringLiteral("VALOR"));
    const std::optional<double> novo = ordem_compra::ValorPelaPorcentagem(
        valor.IsNull() ? std::nullopt : std::optional<double>(valor.AsFloat()),
        linha.FieldByName(QStringLiteral("PERCENTAGEM")).AsFloat(), Acerto().FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat());
    if (novo) linha.FieldByName(QStringLiteral("VALOR")).SetAsFloat(*novo);
}

void TF_AcertoDetalheItem::SpeedButton1Click(ui::TObject*) {
    // The search is given the settlement's company, the same field the post hook uses when it
    // checks the account.
    const QVariant empresa = Acerto().FieldByName(QStringLiteral("Empresa")).Value();
    if (EscolheEmpenho(Linha(), empresa, QStringLiteral("7347"))) DBEdit2Exit(DBEdit2);
}

void TF_AcertoDetalheItem::DBEdit2Exit(ui::TObject*) { ConfereEmpenho(Linha()); }

void TF_AcertoDetalheItem::DBEdit2KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton1Click(Sender);
}
