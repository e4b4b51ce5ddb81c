#include "src/payables/U_GerarParcelasContasPagar.h"

#include <optional>
#include <utility>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace {

const QString kFormatoValor = QStringLiteral("##,###,##0.00");
const QString kManterOrigem = QStringLiteral("Manter  Origem");
const QString kPrevisao = QStringLiteral("Previsão");

[[noreturn]] void gpPara(const QString& texto, ui::MsgDlgType tipo, ui::TControl* foco) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
    db::Abort();
}

// Columns copied from the current title into each installment, in the insert's order.
const QStringList kColunasCopiadas{
    QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"),
    QStringLiteral("DESCONTO"), QStringLiteral("TIPO_DESCONTO"), QStringLiteral("DATA_DESCONTO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
    QStringLiteral("ABATIMENTO"), QStringLiteral("DESPESAS"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_INDICE"),
    QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("CODIGO_BANCO"),
    QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("JUROS_MULTA"), QStringLiteral("JUROS_MORA"),
    QStringLiteral("ID_CONTRATO"), QStringLiteral("VALOR_JUROS"), QStringLiteral("OBSERVACAO"), QStringLiteral("MODALIDADE_PAGAMENTO"),
    QStringLiteral("CAMPO_LIVRE"), QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"),
    QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_FORNECEDOR"),
    QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("FINALIDADE_DOC"), QStringLiteral("TIPO_CONTA"), QStringLiteral("INSTRUCAO"),
    QStringLiteral("CARTEIRA"), QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("NOSSO_NUMERO"),
};

}  // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(QWidget* owner)
    : TF_Single_Form(owner, QStringLiteral("F_GerarParcelasContasPagar")),
      Q_Existe(db::Data_Base()),
      Q_Insere(db::Data_Base()),
      Q_ContaCusto(db::Data_Base()),
      Q_LinhasCusto(db::Data_Base()),
      Q_CopiaCusto(db::Data_Base()) {
    F_GerarParcelasContasPagar = this;
    Q_Existe.SQL = {
        QStringLiteral("SELECT /*PRG#6123*/ COUNT(*) FROM ORBEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :NUMERO AND CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("   AND SEQUENCIAL_ESPECIE_TITULO = :ESPECIE AND CODIGO_FORNECEDOR = :FORNECEDOR"),
    };
    {
        QStringList colunas = kColunasCopiadas;
        QStringList valores;
        for (const QString& c : kColunasCopiadas) valores << QStringLiteral("T.") + c;
        colunas << QStringLiteral("SEQUENCIAL_TITULO_PAGAR") << QStringLiteral("NUMERO_TITULO") << QStringLiteral("DATA_VENCIMENTO")
                << QStringLiteral("DATA_VENCIMENTO_ORIGINAL") << QStringLiteral("VALOR") << QStringLiteral("ORIGEM")
                << QStringLiteral("CODIGO_USUARIO") << QStringLiteral("USUARIO_CRIACAO") << QStringLiteral("DATA_EMISSAO")
                << QStringLiteral("CODIGO_EMPRESA_LOCAL");
        valores << QStringLiteral(":NOVO") << QStringLiteral(":NUMERO") << QStringLiteral(":VENCIMENTO") << QStringLiteral(":VENCIMENTO")
                << QStringLiteral(":VALOR") << QStringLiteral(":ORIGEM") << QStringLiteral(":CODIGO_USUARIO") << QStringLiteral(":USUARIO")
                << QStringLiteral("COALESCE(CAST(:EMISSAO AS TIMESTAMP), T.DATA_EMISSAO)")
                << QStringLiteral("COALESCE(CAST(:LOCAL AS NUMERIC), T.CODIGO_EMPRESA_LOCAL)");
        Q_Insere.SQL = {QStringLiteral("INSERT /*PRG#6123*/ INTO ORBEX_FIN.TITULO_PAGAR (") + colunas.join(QStringLiteral(", ")) +
                            QStringLiteral(")"),
                        QStringLiteral("SELECT ") + valores.join(QStringLiteral(", ")),
                        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :ATUAL")};
    }
    Q_ContaCusto.SQL = {QStringLiteral(
        "SELECT /*PRG#6123*/ COUNT(1) FROM ORBEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :NOVO")};
    Q_LinhasCusto.SQL = {QStringLiteral("SELECT /*PRG#6123*/ ID_CUSTO_TITULO_PAGAR, VALOR FROM ORBEX_FIN.CUSTO_TITULO_PAGAR"
                                        " WHERE SEQUENCIAL_TITULO_PAGAR = :ORIGEM ORDER BY ID_CUSTO_TITULO_PAGAR")};
    Q_CopiaCusto.SQL = {
        QStringLiteral("INSERT /*PRG#6123*/ INTO ORBEX_FIN.CUSTO_TITULO_PAGAR"),
        QStringLiteral("  (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR)"),
        QStringLiteral("SELECT NEXTVAL('ORBEX_FIN.SQ_CUSTO_TITULO_PAGAR'), :NOVO, C.CODIGO_OBJETO_CUSTO, C.CODIGO_EMPENHO, C.ORIGEM,"),
        QStringLiteral("       C.ID_HISTORICO, CASE WHEN C.ID_CUSTO_TITULO_PAGAR = :ULTIMA THEN :VALOR - :ANTES ELSE C.VALOR END"),
        QStringLiteral("  FROM ORBEX_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = :ORIGEM ORDER BY C.ID_CUSTO_TITULO_PAGAR"),
    };
    SetCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
    SetClientSize(420, 300);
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
    DBText1 = forms::CriaRotulo(p, QStringLiteral("DBText1"), {}, 90, 40);
    Label5 = forms::CriaRotulo(p, QStringLiteral("Label5"), QStringLiteral("Valor Total Parcela"), 170, 40);
    Label8 = forms::CriaRotulo(p, QStringLiteral("Label8"), {}, 290, 40);
    Label8->SetFontColor(ui::clNavy);
    Label2 = forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Prazo"), 10, 68);
    AdrockRadioGroup1 = new ui::TRadioGroup(p, QStringLiteral("AdrockRadioGroup1"));
    AdrockRadioGroup1->SetBounds(10, 82, 150, 90);
    AdrockRadioGroup1->SetItems({QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"), QStringLiteral("Projeção Dias")});
    cxDateEdit1 = new ui::TDateEdit(p, QStringLiteral("cxDateEdit1"));
    cxDateEdit1->SetBounds(170, 90, 100, 21);
    edtDiaFixo = new ui::TEdit(p, QStringLiteral("edtDiaFixo"));
    edtDiaFixo->SetBounds(170, 116, 40, 21);
    Edit2 = new ui::TEdit(p, QStringLiteral("Edit2"));
    Edit2->SetBounds(170, 142, 40, 21);
    Edit2->SetText(QStringLiteral("30"));
    Label3 = forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Origem"), 10, 180);
    cxRadioGroup1 = new ui::TRadioGroup(p, QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->SetBounds(10, 194, 150, 64);
    cxRadioGroup1->SetItems({kManterOrigem, kPrevisao});
    Panel2 = new ui::TPanel(p, QStringLiteral("Panel2"));
    Panel2->SetBounds(170, 194, 240, 64);
    Panel2->SetCaption({});
    QWidget* l = Panel2->ClientWidget();
    forms::CriaRotulo(l, QStringLiteral("Label9"), QStringLiteral("Local"), 6, 8);
    EditEmpresaLocal = new ui::TEdit(l, QStringLiteral("EditEmpresaLocal"));
    EditEmpresaLocal->SetBounds(60, 4, 50, 21);
    B_Local = new ui::TSpeedButton(l, QStringLiteral("B_Local"));
    B_Local->SetBounds(112, 3, 23, 22);
    B_Local->SetCaption(QStringLiteral("..."));
    Label10 = forms::CriaRotulo(l, QStringLiteral("Label10"), {}, 140, 8);
    forms::CriaRotulo(l, QStringLiteral("Label11"), QStringLiteral("Emissão"), 6, 36);
    cxDateEdit2 = new ui::TDateEdit(l, QStringLiteral("cxDateEdit2"));
    cxDateEdit2->SetBounds(60, 32, 100, 21);

    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    Edit1->OnExit = [this](ui::TObject* s) { Edit1Exit(s); };
    AdrockRadioGroup1->OnClick = [this](ui::TObject* s) { AdrockRadioGroup1Click(s); };
    cxRadioGroup1->OnClick = [this](ui::TObject* s) { cxRadioGroup1Click(s); };
    B_Local->OnClick = [this](ui::TObject* s) { B_LocalClick(s); };
    EditEmpresaLocal->OnExit = [this](ui::TObject* s) { EditEmpresaLocalExit(s); };
    EditEmpresaLocal->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == 114) B_Local->Click();
    };
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() {
    if (F_GerarParcelasContasPagar == this) F_GerarParcelasContasPagar = nullptr;
}

void TF_GerarParcelasContasPagar::FormShow(ui::TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    bool numero = false;
    const double parcelas = Edit1->Text().trimmed().toDouble(&numero);
    const qlonglong inteiro = numero ? qRound64(parcelas) : 0;
    Edit1->SetText(inteiro == 0 ? QString() : QString::number(inteiro));
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->SetVisible(false);
}

payables::PrazoParcela TF_GerarParcelasContasPagar::Prazo() const {
    switch (AdrockRadioGroup1->ItemIndex()) {
    case 0:
        return payables::PrazoParcela::DataFixa;
    case 1:
        return payables::PrazoParcela::DiaFixo;
    default:
        return payables::PrazoParcela::ProjecaoDias;
    }
}

void TF_GerarParcelasContasPagar::Edit1Exit(ui::TObject*) {
    if (Edit1->Text().trimmed().isEmpty())
        gpPara(QStringLiteral("Digite a quantidade de parcelas !"), ui::MsgDlgType::Error, Edit1);
    Label4->SetVisible(true);
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->v_CadastroContrato)
        Label8->SetCaption(db::FormatFloat(kFormatoValor, F_Titulo_Pagar->v_ValorContrato));
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(ui::TObject*) {
    const payables::PrazoParcela prazo = Prazo();
    cxDateEdit1->SetVisible(prazo == payables::PrazoParcela::DataFixa);
    edtDiaFixo->SetVisible(prazo == payables::PrazoParcela::DiaFixo);
    Edit2->SetVisible(prazo == payables::PrazoParcela::ProjecaoDias);
    if (prazo == payables::PrazoParcela::DataFixa && F_Titulo_Pagar_Detalhe != nullptr && F_Titulo_Pagar_Detalhe->MainTable != nullptr)
        cxDateEdit1->SetDate(F_Titulo_Pagar_Detalhe->MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate());
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(ui::TObject*) {
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->SetVisible(previsao);
    if (!previsao || F_Titulo_Pagar_Detalhe == nullptr || F_Titulo_Pagar_Detalhe->MainTable == nullptr) return;
    const db::Query& t = *F_Titulo_Pagar_Detalhe->MainTable;
    EditEmpresaLocal->SetText(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString());
    Label10->SetCaption(F_Titulo_Pagar_Detalhe->DBText16->Caption());
    cxDateEdit2->SetDate(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate());
}

void TF_GerarParcelasContasPagar::B_LocalClick(ui::TObject*) {
    if (EditEmpresaLocal->CanFocus()) EditEmpresaLocal->SetFocus();
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG#6123*/ CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ORBEX_FIS.EMPRESA"
                       " WHERE CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS P)"),
        1, 2, 1, pgWordSearch);
    if (valor.isNull()) return;
    EditEmpresaLocal->SetText(valor.toString());
    EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(ui::TObject*) {
    bool numero = false;
    const qlonglong empresa = EditEmpresaLocal->Text().trimmed().toLongLong(&numero);
    Label10->SetCaption(numero ? BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                            {}, empresa)
                                     .toString()
                               : QString());
}

QDate TF_GerarParcelasContasPagar::DiaFixo(const QDate& base, int meses) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG#6123*/ TO_CHAR(ADD_MONTHS(TO_DATE(:BASE, 'DD/MM/YYYY')::DATE, CAST(:MESES AS INTEGER)), 'DD/MM/YYYY') VENCIMENTO FROM DUAL")};
    q.ParamByName(QStringLiteral("BASE")).SetAsString(base.toString(QStringLiteral("dd/MM/yyyy")));
    q.ParamByName(QStringLiteral("MESES")).SetAsInteger(meses);
    q.Open();
    return QDate::fromString(q.Fields(0).AsString(), QStringLiteral("dd/MM/yyyy"));
}

void TF_GerarParcelasContasPagar::B_OKClick(ui::TObject*) {
    TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
    TF_Titulo_Pagar* lista = F_Titulo_Pagar;
    db::Query& t = *detalhe->MainTable;
    const bool contrato = lista != nullptr && lista->v_CadastroContrato;
    const int m = contrato ? 1 : 0;
    if (ui::MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), ui::MsgDlgType::Information, ui::mbYesNo) != ui::mrYes) {
        if (Edit1->CanFocus()) Edit1->SetFocus();
        return;
    }
    if (detalhe->AtivaOuDesativa && t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && forms::EmEdicao(t)) detalhe->Grava();
    // A count that is not a whole number is refused like an empty one.
    bool inteiro = false;
    const int n = Edit1->Text().trimmed().toInt(&inteiro);
    if (!inteiro) gpPara(QStringLiteral("Digite a quantidade de parcelas !"), ui::MsgDlgType::Error, Edit1);
    const double v = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // The contract's difference in cents: the last installment completes the contract
    // to the cent, never with the noise of a binary product.
    const qint64 d = Centavos(lista != nullptr ? lista->v_ValorContrato : 0) - n * Centavos(v);
    const QDate base = cxDateEdit1->Date();
    const QVariant chaveAtual = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    const QString origem = previsao ? QStringLiteral("P") : t.FieldByName(QStringLiteral("ORIGEM")).AsString();
    QDate vencimento = base;
    // The login stays the same from one installment to the next: read once, with the first
    // installment stored, instead of two more round trips per installment.
    std::optional<std::pair<qint64, QString>> usuario;
    for (int i = 1; i <= n - m; ++i) {
        switch (Prazo()) {
        case payables::PrazoParcela::DiaFixo:
            vencimento = DiaFixo(base, i);
            break;
        default:
            vencimento = payables::VencimentoParcela(Prazo(), base, Edit2->Text().trimmed().toInt(), i);
        }
        detalhe->Verifica_Rateio();
        if (previsao) {
            if (EditEmpresaLocal->Text().trimmed().isEmpty())
                gpPara(QStringLiteral("É necessário informar a Empresa Local!  "), ui::MsgDlgType::Error, nullptr);
            if (cxDateEdit2->IsEmpty()) gpPara(QStringLiteral("É necessário informar data de Emissão!  "), ui::MsgDlgType::Error, nullptr);
        }
        v_new_sequencial = ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_TITULO_PAGAR"));
        double valor = v;
        if (origem != QLatin1String("P")) {
            if (i == n && !t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) {
                db::Query resto(db::Data_Base());
                resto.SQL = {
                    QStringLiteral("SELECT /*PRG#6123*/ N.VALOR_TOTAL - (SELECT NVL(SUM(T.VALOR), 0) FROM ORBEX_FIN.TITULO_PAGAR T"),
                    QStringLiteral("                                      WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) RESTO"),
                    QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                };
                resto.ParamByName(QStringLiteral("NOTA")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
                resto.Open();
                if (!resto.IsEmpty() && resto.Fields(0).AsFloat() > 0) {
                    valor = resto.Fields(0).AsFloat();
                    Label7->SetCaption(db::FormatFloat(kFormatoValor, valor));
                }
            } else if (contrato && i == n - m) {
                valor = CentavosValor(Centavos(v) + d);
            }
        }
        v_numero_titulo = payables::NumeroParcela(t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), i, contrato);
        db::Query& existe = Q_Existe;
        existe.Close();
        existe.ParamByName(QStringLiteral("NUMERO")).SetAsString(v_numero_titulo);
        existe.ParamByName(QStringLiteral("EMPRESA")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        existe.ParamByName(QStringLiteral("ESPECIE")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
        existe.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        existe.Open();
        if (existe.Fields(0).AsInteger() > 0) {
            ui::MessageDlg(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return;
        }
        // The installment and its cost rows are stored together or not at all.
        db::Database& base_ = db::Data_Base();
        base_.StartTransaction();
        try {
            db::Query& insere = Q_Insere;
            insere.ParamByName(QStringLiteral("NOVO")).SetAsFloat(v_new_sequencial);
            insere.ParamByName(QStringLiteral("NUMERO")).SetAsString(v_numero_titulo);
            insere.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDate(vencimento);
            insere.ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
            insere.ParamByName(QStringLiteral("ORIGEM")).SetAsString(origem);
            if (!usuario) usuario.emplace(CodigoUsuarioBanco(), UsuarioBanco());
            insere.ParamByName(QStringLiteral("CODIGO_USUARIO")).SetAsInteger(usuario->first);
            insere.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario->second);
            if (previsao && Panel2->Visible()) {
                insere.ParamByName(QStringLiteral("EMISSAO")).SetAsDate(cxDateEdit2->Date());
                insere.ParamByName(QStringLiteral("LOCAL")).SetAsInteger(EditEmpresaLocal->Text().trimmed().toLongLong());
            } else {
                insere.ParamByName(QStringLiteral("EMISSAO")).Clear();
                insere.ParamByName(QStringLiteral("LOCAL")).Clear();
            }
            insere.ParamByName(QStringLiteral("ATUAL")).SetValue(chaveAtual);
            insere.ExecSQL();
            CopiaRateioCusto(valor, v_new_sequencial, chaveAtual.toDouble());
            base_.Commit();
        } catch (...) {
            if (base_.InTransaction()) base_.Rollback();
            v_new_sequencial = 0;
            throw;
        }
    }
    ui::MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), ui::MsgDlgType::Information, ui::mbOK);
    if (Edit1->CanFocus()) Edit1->SetFocus();
}

void TF_GerarParcelasContasPagar::CopiaRateioCusto(double valor, double novo, double origem) {
    Q_ContaCusto.Close();
    Q_ContaCusto.ParamByName(QStringLiteral("NOVO")).SetAsFloat(novo);
    Q_ContaCusto.Open();
    if (Q_ContaCusto.Fields(0).AsInteger() > 0) return;
    db::Query& linhas = Q_LinhasCusto;
    linhas.Close();
    linhas.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(origem);
    linhas.Open();
    if (linhas.IsEmpty()) return;
    // The last row takes what the installment leaves after the others; it never turns
    // negative: such an installment is refused before anything of it is stored.
    double antes = 0;
    const int total = linhas.RecordCount();
    for (int r = 0; r + 1 < total; ++r) antes += linhas.RowValue(r, 1).toDouble();
    antes = payables::ArredondaValor(3, antes);
    if (valor < antes) {
        ui::MessageDlg(QStringLiteral("O valor da parcela ( ") + db::FormatFloat(kFormatoValor, valor) +
                           QStringLiteral(" ) é menor que a Distribuição Financeira a copiar ( ") + db::FormatFloat(kFormatoValor, antes) +
                           QStringLiteral(" ) ! Ajuste a Distribuição Financeira do título antes de gerar as parcelas."),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    db::Query& copia = Q_CopiaCusto;
    copia.ParamByName(QStringLiteral("NOVO")).SetAsFloat(novo);
    copia.ParamByName(QStringLiteral("ULTIMA")).SetValue(linhas.RowValue(total - 1, 0));
    copia.ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
    copia.ParamByName(QStringLiteral("ANTES")).SetAsFloat(antes);
    copia.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(origem);
    copia.ExecSQL();
}
