#include "src/receivables/U_GerarParcelasContasReceber.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/PesquisaTitulos.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber = nullptr;

namespace {

// Columns copied from the stored title into each installment, in the insert's order.
const QStringList kColunasCopiadasReceber{
    QStringLiteral("SEQUENCIAL_COBRANCA"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
    QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("CODIGO_EMPRESA"),
    QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR"), QStringLiteral("SEQUENCIAL_BORDERO"), QStringLiteral("DATA_EMISSAO"), QStringLiteral("VALOR"),
    QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"), QStringLiteral("DESCONTO"), QStringLiteral("DATA_DESCONTO"), QStringLiteral("DATA_BAIXA"),
    QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("ORIGEM"), QStringLiteral("JUSTIFICATIVA"), QStringLiteral("USUARIO_BAIXA"),
    QStringLiteral("COMISSAO"), QStringLiteral("TERMO_RESPONSABILIDADE"), QStringLiteral("USUARIO_REABERTURA"), QStringLiteral("DATA_REABERTURA"),
    QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("DATA_COMISSAO"), QStringLiteral("ABATIMENTO"), QStringLiteral("DESPESAS"),
    QStringLiteral("NUMERO_COBRANCA"), QStringLiteral("NUMERO_RECNO_DATAFLEX"), QStringLiteral("CODIGO_REPRESENTANTE_BAIXA"),
    QStringLiteral("SEQUENCIAL_AD"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("BANCO_CORRESPONDENTE"), QStringLiteral("OBSERVACAO"), QStringLiteral("DATA_LUCRO_PERDA"),
    QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"), QStringLiteral("VALOR_LUCRO_PERDA"), QStringLiteral("ID_CONTRATO"),
    QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), QStringLiteral("CODIGO_CLIENTE_EMITENTE"),
    QStringLiteral("CODIGO_OBJETO_CUSTO"),
};

}  // namespace

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(QWidget* owner)
    : TF_Single_Form(owner, QStringLiteral("F_GerarParcelasContasReceber")), Q_Existe(db::Data_Base()), Q_Insere(db::Data_Base()) {
    F_GerarParcelasContasReceber = this;
    // A title without client or issue date clashes with another without them.
    Q_Existe.SQL = {
        QStringLiteral("SELECT /*PRG #6085*/ COUNT(*) FROM ORBEX_FIN.TITULO_RECEBER T, ORBEX_FIN.TITULO_RECEBER A"),
        QStringLiteral(" WHERE A.SEQUENCIAL_TITULO_RECEBER = :ATUAL AND T.NUMERO_TITULO = :NUMERO AND T.CODIGO_EMPRESA = A.CODIGO_EMPRESA"),
        QStringLiteral("   AND T.SEQUENCIAL_ESPECIE_TITULO IS NOT DISTINCT FROM A.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("   AND T.DATA_EMISSAO IS NOT DISTINCT FROM A.DATA_EMISSAO AND T.CODIGO_CLIENTE IS NOT DISTINCT FROM A.CODIGO_CLIENTE"),
    };
    {
        QStringList colunas = kColunasCopiadasReceber;
        QStringList valores;
        for (const QString& c : kColunasCopiadasReceber) valores << QStringLiteral("T.") + c;
        colunas << QStringLiteral("SEQUENCIAL_TITULO_RECEBER") << QStringLiteral("NUMERO_TITULO") << QStringLiteral("DATA_VENCIMENTO_ORIGINAL")
                << QStringLiteral("DATA_VENCIMENTO");
        valores << QStringLiteral(":NOVO") << QStringLiteral(":NUMERO") << QStringLiteral(":VENCIMENTO") << QStringLiteral(":VENCIMENTO");
        Q_Insere.SQL = {QStringLiteral("INSERT /*PRG #6085*/ INTO ORBEX_FIN.TITULO_RECEBER (") + colunas.join(QStringLiteral(", ")) +
                            QStringLiteral(")"),
                        QStringLiteral("SELECT ") + valores.join(QStringLiteral(", ")),
                        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :ATUAL")};
    }
    SetCaption(QStringLiteral("Gerar Parcelas Contas Receber"));
    SetClientSize(400, 210);
    B_OK = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"),
                                 forms::Glifo::Grava, 0);
    auto* corpo = new ui::TPanel(this, QStringLiteral("Panel1"));
    corpo->SetAlign(ui::alClient);
    corpo->SetCaption({});
    QWidget* p = corpo->ClientWidget();
    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Parcelas"), 10, 12);
    Edit1 = new ui::TEdit(p, QStringLiteral("Edit1"));
    Edit1->SetBounds(90, 8, 60, 21);
    Label4 = forms::CriaRotulo(p, QStringLiteral("Label4"), QStringLiteral("Valor Parcela"), 170, 12);
    Label7 = forms::CriaRotulo(p, QStringLiteral("Label7"), {}, 260, 12);
    Label7->SetFontColor(ui::clNavy);
    Label6 = forms::CriaRotulo(p, QStringLiteral("Label6"), QStringLiteral("Valor Contrato"), 10, 40);
    DBText1 = forms::CriaRotulo(p, QStringLiteral("DBText1"), {}, 110, 40);
    Label5 = forms::CriaRotulo(p, QStringLiteral("Label5"), QStringLiteral("Valor Total Parcela"), 170, 40);
    Label8 = forms::CriaRotulo(p, QStringLiteral("Label8"), {}, 290, 40);
    for (ui::TLabel* l : {Label6, DBText1, Label5, Label8}) l->SetVisible(false);
    AdrockRadioGroup1 = new ui::TRadioGroup(p, QStringLiteral("AdrockRadioGroup1"));
    AdrockRadioGroup1->SetBounds(10, 70, 150, 70);
    AdrockRadioGroup1->SetItems({QStringLiteral("Fixo"), QStringLiteral("Projeção Dias")});
    Label2 = forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Prazo"), 170, 76);
    Edit2 = new ui::TEdit(p, QStringLiteral("Edit2"));
    Edit2->SetBounds(170, 92, 50, 21);
    Edit2->SetText(QStringLiteral("30"));
    Label3 = forms::CriaRotulo(p, QStringLiteral("Label3"), {}, 170, 95);
    Label3->SetFontColor(ui::clNavy);

    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    Edit1->OnExit = [this](ui::TObject* s) { Edit1Exit(s); };
    AdrockRadioGroup1->OnClick = [this](ui::TObject* s) { AdrockRadioGroup1Click(s); };
}

TF_GerarParcelasContasReceber::~TF_GerarParcelasContasReceber() {
    if (F_GerarParcelasContasReceber == this) F_GerarParcelasContasReceber = nullptr;
}

void TF_GerarParcelasContasReceber::FormShow(ui::TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    v_new_sequencial = 0;
}

void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(ui::TObject*) {
    const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
    Label3->SetVisible(fixo);
    Edit2->SetVisible(!fixo);
    Label2->SetVisible(!fixo);
}

void TF_GerarParcelasContasReceber::Edit1Exit(ui::TObject*) {
    if (Edit1->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), ui::MsgDlgType::Error, ui::mbOK);
        if (Edit1->CanFocus()) Edit1->SetFocus();
        db::Abort();
    }
    Label4->SetVisible(true);
}

void TF_GerarParcelasContasReceber::B_OKClick(ui::TObject*) {
    const QString texto = Edit1->Text().trimmed();
    if (texto.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), ui::MsgDlgType::Error, ui::mbOK);
        if (Edit1->CanFocus()) Edit1->SetFocus();
        return;
    }
    bool inteiro = false;
    const int quantidade = texto.toInt(&inteiro);
    if (!inteiro) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    if (ui::MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), ui::MsgDlgType::Information, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    db::Query& t = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    const db::DataSetState estado = t.State();
    if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert) F_Titulo_Receber_Novo_Detalhe->Grava();
    const QVariant atual = t.FieldByName(QStringLiteral("CHAVE")).Value();
    const QString numero = t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    QDate vencimento = F_Titulo_Receber_Novo_Detalhe->AdrockDBDateTimeEdit2->Date();
    const bool projecao = AdrockRadioGroup1->ItemIndex() == 1;
    const int dias = Edit2->Text().trimmed().toInt();
    db::Database& base = db::Data_Base();
    for (int i = 1; i <= quantidade; ++i) {
        if (projecao) vencimento = vencimento.addDays(dias);
        v_new_sequencial = ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_TITULO_RECEBER"));
        v_numero_titulo = titulos::NumeroParcela(numero, i, false);
        base.StartTransaction();
        try {
            // Two workstations numbering installments of the same company wait for each
            // other here, so the check below sees the other's number.
            db::Query trava(base);
            trava.SQL = {QStringLiteral("SELECT PG_ADVISORY_XACT_LOCK(6085, CAST(CODIGO_EMPRESA AS INTEGER)) FROM ORBEX_FIN.TITULO_RECEBER"),
                         QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :ATUAL")};
            trava.ParamByName(QStringLiteral("ATUAL")).SetValue(atual);
            trava.Open();
            Q_Existe.Close();
            Q_Existe.ParamByName(QStringLiteral("ATUAL")).SetValue(atual);
            Q_Existe.ParamByName(QStringLiteral("NUMERO")).SetAsString(v_numero_titulo);
            Q_Existe.Open();
            if (Q_Existe.Fields(0).AsInteger() > 0) {
                base.Rollback();
                ui::MessageDlg(QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                                              "emissão, espécie e empresa!"),
                               ui::MsgDlgType::Warning, ui::mbOK);
                return;
            }
            Q_Insere.ParamByName(QStringLiteral("NOVO")).SetAsFloat(v_new_sequencial);
            Q_Insere.ParamByName(QStringLiteral("NUMERO")).SetAsString(v_numero_titulo);
            Q_Insere.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDate(vencimento);
            Q_Insere.ParamByName(QStringLiteral("ATUAL")).SetValue(atual);
            Q_Insere.ExecSQL();
            base.Commit();
        } catch (...) {
            if (base.InTransaction()) base.Rollback();
            v_new_sequencial = 0;
            throw;
        }
    }
    ui::MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), ui::MsgDlgType::Warning, ui::mbOK);
    if (Edit1->CanFocus()) Edit1->SetFocus();
}
