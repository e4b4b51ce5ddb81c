#include "src/billing/U_FaturamentoPesquisa.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/U_FaturamentoEntrada.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

TF_FaturamentoPesquisa* F_FaturamentoPesquisa = nullptr;

namespace {

// Only orders with at least one producer invoice.
const QString kFaturamentoPesquisaFiltroNota = QStringLiteral(
    "AND EXISTS(SELECT * FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR WHERE NOTA_FISCAL_PRODUTOR.ID_ORDEM_COMPRA_GADO = "
    "C.ID_ORDEM_COMPRA_GADO)");
// Only the settlements that produce incoming invoices add to "Valor Total Acerto".
const QString kFaturamentoPesquisaFiltroAcerto = QStringLiteral("and a.situacao_acerto = 'C'");

// The entities of one relationship type, for the global search dialog. The type id is a
// number read from the database, written as an integer.
QString faturamentoPesquisaSqlEntidades(qint64 idTipoEntidade) {
    return QStringLiteral(" Select distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ "
                          " from orbex_ven.entidade e, orbex_ven.relacionamento_entidade r "
                          " where e.id_entidade = r.id_entidade and r.id_tipo_entidade = ") +
           QString::number(idTipoEntidade);
}

// Whether the entity has the relationship of that type.
bool faturamentoPesquisaTemRelacionamento(double idEntidade, double idTipoEntidade) {
    db::Query relacionamento(db::Data_Base());
    relacionamento.SQL = {
        QStringLiteral("SELECT ID_ENTIDADE FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE"),
        QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE"),
        QStringLiteral("   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"),
    };
    relacionamento.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    relacionamento.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(idTipoEntidade);
    relacionamento.Open();
    return !relacionamento.IsEmpty();
}

}  // namespace

TF_FaturamentoPesquisa::TF_FaturamentoPesquisa(TF_FaturamentoEntrada* owner)
    : TCF_OrdemCompraPesquisa(owner, QStringLiteral("F_FaturamentoPesquisa")),
      Q_EspecieGado(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_Tipo_Entidade(db::Data_Base()),
      principal_(*owner) {
    Q_EspecieGado.Name = QStringLiteral("Q_EspecieGado");
    Q_EspecieGado.SQL = {
        QStringLiteral("SELECT 0 ID_ESPECIE_GADO, '<Todas>' DESCRICAO FROM DUAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO FROM ORBEX_PEC.ESPECIE_GADO"),
        QStringLiteral(" ORDER BY 1"),
    };
    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.SQL = {
        QStringLiteral("SELECT ID_ENTIDADE, CODIGO_ENTIDADE, NOME"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE"),
        QStringLiteral(" WHERE CODIGO_ENTIDADE = :ENTIDADE"),
    };
    Q_Tipo_Entidade.Name = QStringLiteral("Q_Tipo_Entidade");
    Q_Tipo_Entidade.SQL = {
        QStringLiteral("SELECT A.ID_TIPO_ENTIDADE \"Assessor\", P.ID_TIPO_ENTIDADE \"Pecuarista\""),
        QStringLiteral("  FROM ORBEX_VEN.TIPO_ENTIDADE A, ORBEX_VEN.TIPO_ENTIDADE P"),
        QStringLiteral(" WHERE A.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR"),
        QStringLiteral("   AND P.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA"),
    };

    SetCaption(QStringLiteral("Pesquisa Ordens de Compra"));
    // Shown beside the main window, where the main window puts it.
    SetPosition(ui::poDesigned);

    DBLookupComboBox1->SetListSource(&DSEspecieGado);
    DBLookupComboBox1->SetKeyField(QStringLiteral("ID_ESPECIE_GADO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));

    PageControl1->SetActivePage(TabSheet2);
    RadioGroup1->SetItemIndex(1);
    CheckBox7->SetChecked(true);
    // The list holds the orders received at the plant.
    for (ui::TCheckBox* caixa : {CheckBox1, CheckBox2, CheckBox4, CheckBox5, CheckBox6}) {
        caixa->SetChecked(false);
        caixa->SetEnabled(false);
    }
    CheckBox3->SetChecked(true);

    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    NumEdit4->OnExit = [this](ui::TObject* s) { NumEdit4Exit(s); };
    NumEdit5->OnExit = [this](ui::TObject* s) { NumEdit5Exit(s); };
    NumEdit4->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { NumEdit4KeyDown(s, k, sh); };
    NumEdit5->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { NumEdit5KeyDown(s, k, sh); };
    CheckBox7->OnClick = [this](ui::TObject* s) { CheckBox7Click(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

TF_FaturamentoPesquisa::~TF_FaturamentoPesquisa() {
    if (F_FaturamentoPesquisa == this) F_FaturamentoPesquisa = nullptr;
}

void TF_FaturamentoPesquisa::FormCreate(ui::TObject*) {
    AdrockDateTimeEdit1->SetDate(QDate::currentDate());
    AdrockDateTimeEdit2->SetDate(QDate::currentDate());
}

void TF_FaturamentoPesquisa::FormShow(ui::TObject*) {
    DBLookupComboBox1->SetKeyValue(0);
    NumEdit4->SetValue(0);
    Label6->SetCaption({});
    NumEdit5->SetValue(0);
    Label7->SetCaption({});
}

void TF_FaturamentoPesquisa::SpeedButton1Click(ui::TObject*) {
    // A code typed and not left yet is checked, and its entity found, before it filters.
    SetActiveControl(nullptr);

    // Every criterion is read before the list is touched: one that cannot be read leaves
    // the list as it was.
    const QVariant empresa = principal_.Q_Empresa.Active()
                                 ? principal_.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                 : QVariant();
    const double idAssessor = NumEdit4->Value() != 0 ? assessor : 0;
    const double idProprietario = NumEdit5->Value() != 0 ? proprietario : 0;
    const double idEspecie = !DBLookupComboBox1->Text().isEmpty() && Q_EspecieGado.Active()
                                 ? Q_EspecieGado.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).AsFloat()
                                 : 0;
    const double idOrdem = NumEdit6->Value() != 0 ? NumEdit6->Value() : 0;
    const QDateTime dataInicio = AdrockDateTimeEdit1->DateTime();
    const QDateTime dataFim = AdrockDateTimeEdit2->DateTime();
    const int periodo = CheckBox7->Checked() ? RadioGroup1->ItemIndex() : -1;
    const struct {
        ui::TCheckBox* caixa;
        const char* situacao;
    } situacoes[] = {{CheckBox1, "PE"}, {CheckBox2, "FE"}, {CheckBox3, "RE"},
                     {CheckBox4, "AC"}, {CheckBox5, "AP"}, {CheckBox6, "CA"}};

    db::Query* const consultas[] = {&principal_.MainTable, &principal_.Q_TotalOrdemCompra, &principal_.Q_TotalGeral};
    const db::Query* const modelos[] = {&principal_.MainTableOld, &principal_.Q_TotalOrdemCompraOld,
                                        &principal_.Q_TotalGeralOld};

    for (db::Query* consulta : consultas) consulta->Close();

    for (int i = 0; i < 3; ++i) {
        db::Query& q = *consultas[i];
        q.SQL = modelos[i]->SQL;
        // "Visualizar Todos" lists the released orders without producer invoices too; the
        // settlement total counts the same settlements either way.
        if (!principal_.CheckBox1->Checked())
            SubstituiTextoSQL(q, QStringLiteral("/*FILTRO*/"), kFaturamentoPesquisaFiltroNota);
        SubstituiTextoSQL(q, QStringLiteral("/*FILTRO2*/"), kFaturamentoPesquisaFiltroAcerto);

        q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q.ParamByName(QStringLiteral("ASSESSOR")).SetAsFloat(idAssessor);
        q.ParamByName(QStringLiteral("PROPRIETARIO")).SetAsFloat(idProprietario);
        q.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsFloat(idEspecie);
        q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(idOrdem);
        q.ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(dataInicio);
        q.ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(dataFim);
        q.ParamByName(QStringLiteral("ORDEM_COMPRA")).SetAsInteger(periodo == 0 ? 1 : 0);
        q.ParamByName(QStringLiteral("ABATE")).SetAsInteger(periodo == 1 ? 1 : 0);
        q.ParamByName(QStringLiteral("FECHAMENTO")).SetAsInteger(periodo == 2 ? 1 : 0);
        q.ParamByName(QStringLiteral("EMISSAO")).SetAsInteger(periodo == 3 ? 1 : 0);
        for (int s = 0; s < 6; ++s) {
            q.ParamByName(QStringLiteral("SITUACAO%1").arg(s + 1))
                .SetAsString(situacoes[s].caixa->Checked() ? QString::fromLatin1(situacoes[s].situacao) : QString());
        }
    }

    // The controls show the rows once the after-open handlers have set their formats.
    for (db::Query* consulta : consultas) consulta->DisableControls();
    try {
        for (db::Query* consulta : consultas) consulta->Open();
    } catch (...) {
        for (db::Query* consulta : consultas) consulta->EnableControls();
        throw;
    }
    for (db::Query* consulta : consultas) consulta->EnableControls();
}

void TF_FaturamentoPesquisa::SpeedButton2Click(ui::TObject*) {
    NumEdit4->SetFocus();
    const qint64 tipo = Q_Tipo_Entidade.FieldByName(QStringLiteral("Assessor")).AsInteger();
    const QVariant codigo = F_PesquisaGlobal5->Open(faturamentoPesquisaSqlEntidades(tipo), 1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    NumEdit4->SetValue(codigo.toDouble());
    NumEdit4Exit(NumEdit4);
}

void TF_FaturamentoPesquisa::SpeedButton3Click(ui::TObject*) {
    NumEdit5->SetFocus();
    const qint64 tipo = Q_Tipo_Entidade.FieldByName(QStringLiteral("Pecuarista")).AsInteger();
    const QVariant codigo = F_PesquisaGlobal5->Open(faturamentoPesquisaSqlEntidades(tipo), 1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    NumEdit5->SetValue(codigo.toDouble());
    NumEdit5Exit(NumEdit5);
}

void TF_FaturamentoPesquisa::NumEdit4Exit(ui::TObject*) {
    if (NumEdit4->Value() == 0) {
        Label6->SetCaption(QStringLiteral("<Todos>"));
        return;
    }
    Label6->SetCaption(BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                  QStringLiteral("CODIGO_ENTIDADE"), {}, NumEdit4->Value())
                           .toString());
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("ENTIDADE")).SetAsFloat(NumEdit4->Value());
    Q_Entidade.Open();
    assessor = Q_Entidade.IsEmpty() ? 0 : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();

    const double tipo = Q_Tipo_Entidade.FieldByName(QStringLiteral("Assessor")).AsFloat();
    if (faturamentoPesquisaTemRelacionamento(assessor, tipo)) return;

    ui::MessageDlg(QStringLiteral("O Código selecionado não é um assessor válido! "), ui::MsgDlgType::Information,
                   ui::mbOK);
    NumEdit4->SetNumber(std::nullopt);
    Label6->SetCaption({});
    // The focus stays on the code.
    db::Abort();
}

void TF_FaturamentoPesquisa::NumEdit5Exit(ui::TObject*) {
    if (NumEdit5->Value() == 0) {
        Label7->SetCaption(QStringLiteral("<Todos>"));
        return;
    }
    Label7->SetCaption(BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                  QStringLiteral("CODIGO_ENTIDADE"), {}, NumEdit5->Value())
                           .toString());
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("ENTIDADE")).SetAsFloat(NumEdit5->Value());
    Q_Entidade.Open();
    proprietario = Q_Entidade.IsEmpty() ? 0 : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();

    const double tipo = Q_Tipo_Entidade.FieldByName(QStringLiteral("Pecuarista")).AsFloat();
    if (faturamentoPesquisaTemRelacionamento(proprietario, tipo)) return;

    ui::MessageDlg(QStringLiteral("O Código selecionado não é um pecuarista válido! "), ui::MsgDlgType::Information,
                   ui::mbOK);
    NumEdit5->SetNumber(std::nullopt);
    Label7->SetCaption({});
    // The focus stays on the code.
    db::Abort();
}

void TF_FaturamentoPesquisa::NumEdit4KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton2->Click();
}

void TF_FaturamentoPesquisa::NumEdit5KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton3->Click();
}

void TF_FaturamentoPesquisa::CheckBox7Click(ui::TObject*) {
    const bool selecionaData = CheckBox7->Checked();
    RadioGroup1->SetEnabled(selecionaData);
    AdrockDateTimeEdit1->SetEnabled(selecionaData);
    AdrockDateTimeEdit2->SetEnabled(selecionaData);
    if (selecionaData) {
        AdrockDateTimeEdit1->SetDate(QDate::currentDate());
        AdrockDateTimeEdit2->SetDate(QDate::currentDate());
    } else {
        AdrockDateTimeEdit1->SetDate(QDate());
        AdrockDateTimeEdit2->SetDate(QDate());
    }
}
