#include "src/billing/U_DetalheAcertoFormaPagamento.h"

#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Params.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoFormaPagamento.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"

namespace {

const QString kFormatoValorPagamento = QStringLiteral("##,###,##0.00");

// The payment term whose due date the user types.
constexpr qint64 kFormaVencimentoDigitado = 99;

}  // namespace

TF_DetalheAcertoFormaPagamento::TF_DetalheAcertoFormaPagamento(TAcertoFormaPagamento& host, QWidget* owner)
    : TCF_DetalheAcertoFormaPagamento(owner), Q_EspecieTitulo(db::Data_Base()), host_(host) {
    setObjectName(QStringLiteral("F_DetalheAcertoFormaPagamento"));
    SetCaption(QStringLiteral("Detalhes da Forma de Pagamento"));

    Q_EspecieTitulo.Name = QStringLiteral("Q_EspecieTitulo");
    Q_EspecieTitulo.SQL = {
        QStringLiteral("SELECT /*PRG# 3312*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO, CONTABILIZAR,"),
        QStringLiteral("       CODIGO_FORNECEDOR, OBRIGATORIO_RATEIO_CUSTO_PAGAR"),
        QStringLiteral("  FROM ORBEX_FIN.ESPECIE_TITULO"),
        QStringLiteral(" ORDER BY CODIGO_ESPECIE"),
    };
    DBLookupComboBox1->SetListSource(&DS_EspecieTitulo);
    DBLookupComboBox1->SetKeyField(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    DBLookupComboBox1->SetListField(QStringLiteral("CODIGO_ESPECIE"));
    DBText1->SetDataField(QStringLiteral("Forma Pagamento"));
    DBText2->SetDataField(QStringLiteral("Empenho"));
    LigaFonte(&host_.DS_FormaPagamento);

    SpeedButton12->OnClick = [this](ui::TObject* s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject* s, int& key, ui::TShiftState shift) { DBEdit1KeyDown(s, key, shift); };
    DBEdit3->OnEnter = [this](ui::TObject* s) { DBEdit3Enter(s); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit4->OnEnter = [this](ui::TObject* s) { DBEdit4Enter(s); };
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit2->OnKeyDown = [this](ui::TObject* s, int& key, ui::TShiftState shift) { DBEdit2KeyDown(s, key, shift); };
}

db::Query& TF_DetalheAcertoFormaPagamento::Linha() const { return host_.Q_FormaPagamento; }

void TF_DetalheAcertoFormaPagamento::FormShow(ui::TObject* Sender) {
    TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
    db::Query& linha = Linha();
    Q_EspecieTitulo.Close();
    Q_EspecieTitulo.Open();
    DBLookupComboBox1->SetKeyValue(linha.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());

    if (linha.State() == db::DataSetState::Edit)
        TravaVencimento(linha.FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).AsInteger() != kFormaVencimentoDigitado);

    valor_anterior = linha.FieldByName(QStringLiteral("Valor")).AsFloat();
    porcentagem_anterior = linha.FieldByName(QStringLiteral("PERCENTAGEM")).AsFloat();
    Old_Porcentagem = linha.FieldByName(QStringLiteral("PERCENTAGEM")).AsString();
    // Until the percentage is left the user has not changed it: a value typed without
    // passing through the percentage is kept.
    New_Porcentagem = Old_Porcentagem;

    LeContaContabil();
}

void TF_DetalheAcertoFormaPagamento::SpeedButton12Click(ui::TObject*) {
    if (EscolheFormaPagamento(Linha(), QStringLiteral("3312"))) DBEdit1Exit(DBEdit1);
}

void TF_DetalheAcertoFormaPagamento::DBEdit1Exit(ui::TObject*) {
    db::Query& linha = Linha();
    const db::Field& codigo = linha.FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"));
    if (codigo.IsNull() || codigo.AsFloat() == 0 || !forms::EmEdicao(linha)) return;
    const TAcertoFormaPagamentoHost& host = host_.Host();
    const auto forma = BuscaRegistro(QStringLiteral("ORBEX_MAT.FORMA_PAGAMENTO"), QStringLiteral("DESCRICAO, DIAS"),
                                     QStringLiteral("CODIGO_FORMA_PAGAMENTO"), {}, codigo.Value());
    linha.FieldByName(QStringLiteral("Forma Pagamento"))
        .SetValue(forma ? QVariant(forma->ParamByName(QStringLiteral("DESCRICAO")).AsString()) : QVariant());
    const QString diasTexto = forma ? forma->ParamByName(QStringLiteral("DIAS")).AsString() : QString();
    const bool comDias = !diasTexto.isEmpty();
    const int dias = comDias ? diasTexto.toInt() : 0;

    if (codigo.AsInteger() != kFormaVencimentoDigitado) {
        if (forma) {
            const bool peloAbate =
                host.Q_Parametros->FieldByName(QStringLiteral("FORMA_CALCULO_VENCIMENTO")).AsString() == QLatin1String("A");
            const QVariant base = peloAbate ? (host.DataAbate ? host.DataAbate() : QVariant())
                                            : host.Q_Acerto->FieldByName(QStringLiteral("data")).Value();
            const QDate dia = base.typeId() == QMetaType::QDateTime ? base.toDateTime().date() : base.toDate();
            linha.FieldByName(QStringLiteral("DATA")).SetAsDate(dia.isValid() ? dia.addDays(dias) : QDate());
            TravaVencimento(true);
            if (DBLookupComboBox1->CanFocus()) DBLookupComboBox1->SetFocus();
        }
    } else {
        TravaVencimento(false);
    }

    QVariant empenho;
    if (host.CompraTransferencia && host.CompraTransferencia() != 0)
        empenho = host.Q_Parametros->FieldByName(QStringLiteral("empenho_transferencia")).Value();
    else if (comDias && dias > 10)
        empenho = BuscaConfiguracao(QStringLiteral("EMPENHO_A_PRAZO"));
    else
        empenho = BuscaConfiguracao(QStringLiteral("EMPENHO_A_VISTA"));
    linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
    linha.FieldByName(QStringLiteral("Empenho"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"),
                             {}, empenho));
}

void TF_DetalheAcertoFormaPagamento::DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton12Click(Sender);
}

void TF_DetalheAcertoFormaPagamento::DBEdit3Enter(ui::TObject*) {
    Old_Porcentagem = Linha().FieldByName(QStringLiteral("PERCENTAGEM")).AsString();
}

void TF_DetalheAcertoFormaPagamento::DBEdit3Exit(ui::TObject*) {
    db::Query& linha = Linha();
    const TAcertoFormaPagamentoHost& host = host_.Host();
    New_Porcentagem = linha.FieldByName(QStringLiteral("PERCENTAGEM")).AsString();
    VvalorOcorrencia =
        host.ValorOcorrencia ? host.ValorOcorrencia(linha.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat()) : 0;
    const double base = host.Q_Acerto->FieldByName(QStringLiteral("acerto_pessoa_juridica")).AsInteger() == 1
                            ? host.Q_AcertoNotaFiscal->FieldByName(QStringLiteral("VALOR")).AsFloat()
                            : host.Q_Acerto->FieldByName(QStringLiteral("valor_liquido")).AsFloat();
    db::Field& valor = linha.FieldByName(QStringLiteral("VALOR"));
    if (!valor.IsNull() && valor.AsFloat() != 0 && New_Porcentagem == Old_Porcentagem) return;
    if (!forms::EmEdicao(linha)) return;
    valor.SetAsFloat(CentavosValor(PercentualEmCentavos(base + VvalorOcorrencia, linha.FieldByName(QStringLiteral("PERCENTAGEM")).AsFloat())));
}

void TF_DetalheAcertoFormaPagamento::DBEdit4Enter(ui::TObject*) {
    Linha().FieldByName(QStringLiteral("VALOR")).DisplayFormat.clear();
}

void TF_DetalheAcertoFormaPagamento::DBEdit4Exit(ui::TObject*) {
    Linha().FieldByName(QStringLiteral("VALOR")).DisplayFormat = kFormatoValorPagamento;
}

void TF_DetalheAcertoFormaPagamento::SpeedButton1Click(ui::TObject*) {
    const TAcertoFormaPagamentoHost& host = host_.Host();
    const QVariant empresa = host.CodigoEmpresa ? host.CodigoEmpresa() : QVariant();
    if (EscolheEmpenho(Linha(), empresa, QStringLiteral("3312"))) DBEdit2Exit(DBEdit2);
}

void TF_DetalheAcertoFormaPagamento::DBEdit2Exit(ui::TObject*) { ConfereEmpenho(Linha()); }

void TF_DetalheAcertoFormaPagamento::DBEdit2KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton1Click(Sender);
}
