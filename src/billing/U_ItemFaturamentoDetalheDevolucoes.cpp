// The returns tab ("Devoluções") of the settlement detail: a return is only inserted
// or deleted, and each one carries the whole settlement with it at once (its values,
// its invoice, its return invoices and its levies).

#include "src/billing/U_ItemFaturamentoDetalhe.h"

#include <initializer_list>
#include <utility>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoDevolucoesRegras.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

namespace {

// Marks the billing detail's return writers as running inside the return's own
// transaction for as long as it lives.
class TransacaoDevolucao {
public:
    // Holds the billing detail by reference, so the detail has to outlive the guard. The flag is
    // up from the moment the guard is built until its scope ends, whether that happens normally or
    // by an exception.
    explicit TransacaoDevolucao(TF_FaturamentoDetalhe& detalhe) : detalhe_(detalhe) { detalhe_.DevolucaoNumaTransacao = true; }
    // Sets the flag to false rather than to the value it had before, so two guards must not be
    // nested on the same detail: the inner one would lower the flag while the outer one is still
    // in force.
    ~TransacaoDevolucao() { detalhe_.DevolucaoNumaTransacao = false; }
    // A copy would lower the flag when it died, while the first guard was still in use.
    TransacaoDevolucao(const TransacaoDevolucao&) = delete;
    TransacaoDevolucao& operator=(const TransacaoDevolucao&) = delete;

private:
    TF_FaturamentoDetalhe& detalhe_;
};

// The values are used directly as column indexes of DBGrid5, both in Columns() and in comparisons
// with SelectedIndex(), so their order has to follow the grid's column order.
enum ColunaDevolucao { cTipo = 0, cEspecie, cDescricao, cUnidade, cQuantidade, cValorUnitario, cTotal };

const QString kAtencaoDevolucao = QStringLiteral("Atenção");

void avisoDevolucao(const QString& texto) { ui::MessageBox(texto, kAtencaoDevolucao, ui::MB_ICONWARNING); }

}  // namespace

// The query mixes stored columns with ones that exist only for display: the species, unit and type
// texts and the window sum, which repeats the settlement's total of returns on each row. The
// statements of UPD_Devolucao write only the columns of ACERTO_DEVOLUCAO. The parameters, unit and
// species come through left joins, so a return without them is still listed, with 'Cabeças' as the
// unit text.
void TF_ItemFaturamentoDetalhe::CriaConsultaDevolucao() {
    Q_Devolucao.Name = QStringLiteral("Q_Devolucao");
    Q_Devolucao.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ D.ID_ACERTO_DEVOLUCAO, D.ID_ACERTO, D.ID_ESPECIE_GADO, D.QUANTIDADE,"),
        QStringLiteral("       D.VALOR_UNITARIO, D.TIPO, D.VALOR_TOTAL, EG.DESCRICAO DESCRICAO_ESPECIE,"),
        QStringLiteral("       SUM(D.VALOR_TOTAL) OVER () TOTAL_DEVOLUCAO,"),
        QStringLiteral("       NVL(UM.DESCRICAO, 'Cabeças') DESCRICAO_UNIDADE_MEDIDA,"),
        QStringLiteral("       CASE WHEN D.TIPO = 'C' THEN 'Unidade' ELSE 'Valor' END DESCRICAO_TIPO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_DEVOLUCAO D"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = D.ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_MEDIDA_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE D.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral(" ORDER BY D.ID_ACERTO_DEVOLUCAO"),
    };
    // Posting or deleting a row changes only the cache. The database is touched when
    // Q_DevolucaoAfterPost or Q_DevolucaoAfterDelete calls ApplyUpdates, which lets the row share
    // one transaction with the settlement and the return invoices.
    Q_Devolucao.CachedUpdates = true;
    Q_Devolucao.UpdateObject = &UPD_Devolucao;
    // The insert pairs these names with its values by position, so a column added here needs its
    // parameter at the same place in the values list.
    const QString colunas = QStringLiteral("ID_ACERTO_DEVOLUCAO, ID_ACERTO, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, TIPO, VALOR_TOTAL");
    UPD_Devolucao.InsertSQL = {
        QStringLiteral("insert /*PRG# 3331*/ into ORBEX_PEC.ACERTO_DEVOLUCAO (") + colunas + QStringLiteral(")"),
        QStringLiteral("values (:ID_ACERTO_DEVOLUCAO, :ID_ACERTO, :ID_ESPECIE_GADO, :QUANTIDADE, :VALOR_UNITARIO, :TIPO, :VALOR_TOTAL)"),
    };
    UPD_Devolucao.ModifySQL = {
        QStringLiteral("update /*PRG# 3331*/ ORBEX_PEC.ACERTO_DEVOLUCAO set ID_ACERTO_DEVOLUCAO = :ID_ACERTO_DEVOLUCAO,"),
        QStringLiteral("       ID_ACERTO = :ID_ACERTO, ID_ESPECIE_GADO = :ID_ESPECIE_GADO, QUANTIDADE = :QUANTIDADE,"),
        QStringLiteral("       VALOR_UNITARIO = :VALOR_UNITARIO, TIPO = :TIPO, VALOR_TOTAL = :VALOR_TOTAL"),
        QStringLiteral(" where ID_ACERTO_DEVOLUCAO = :OLD_ID_ACERTO_DEVOLUCAO"),
    };
    UPD_Devolucao.DeleteSQL = {
        QStringLiteral("delete /*PRG# 3331*/ from ORBEX_PEC.ACERTO_DEVOLUCAO where ID_ACERTO_DEVOLUCAO = :OLD_ID_ACERTO_DEVOLUCAO"),
    };
}

// Wires the grid, the two buttons and the dataset events. A new return passes through BeforeInsert
// (may a return be added at all), AfterInsert (key and settlement), DBGrid5ColExit (column by
// column), BeforePost (final checks) and AfterPost (saving). A deletion passes through
// BeforeDelete and AfterDelete.
void TF_ItemFaturamentoDetalhe::LigaDevolucoes() {
    DBGrid5->SetReadOnly(false);
    // These two texts are compared literally in DBGrid5ColExit and Q_DevolucaoBeforePost and are
    // also what the query yields for DESCRICAO_TIPO, so changing one means changing it in all
    // those places.
    DBGrid5->Columns(cTipo)->SetPickList({QStringLiteral("Unidade"), QStringLiteral("Valor")});
    DBGrid5->Columns(cEspecie)->SetButtonEdit(true);
    DBGrid5->Columns(cEspecie)->OnButtonClick = [this](ui::TColumn&) { DBGrid5EditButtonClick(DBGrid5); };
    DBGrid5->Columns(cDescricao)->SetReadOnly(true);
    DBGrid5->OnColExit = [this](ui::TObject* s) { DBGrid5ColExit(s); };
    DBGrid5->OnExit = [this](ui::TObject* s) { DBGrid5Exit(s); };
    SpeedButton13->OnClick = [this](ui::TObject* s) { SpeedButton13Click(s); };
    SpeedButton14->OnClick = [this](ui::TObject* s) { SpeedButton14Click(s); };
    Q_Devolucao.BeforeInsert = [this](db::DataSet& d) { Q_DevolucaoBeforeInsert(d); };
    Q_Devolucao.AfterInsert = [this](db::DataSet& d) { Q_DevolucaoAfterInsert(d); };
    Q_Devolucao.AfterOpen = [this](db::DataSet& d) { Q_DevolucaoAfterOpen(d); };
    Q_Devolucao.BeforePost = [this](db::DataSet& d) { Q_DevolucaoBeforePost(d); };
    Q_Devolucao.AfterPost = [this](db::DataSet& d) { Q_DevolucaoAfterPost(d); };
    Q_Devolucao.BeforeDelete = [this](db::DataSet& d) { Q_DevolucaoBeforeDelete(d); };
    Q_Devolucao.AfterDelete = [this](db::DataSet& d) { Q_DevolucaoAfterDelete(d); };
    // A saved return is never altered: it is deleted and added again.
    Q_Devolucao.BeforeEdit = [](db::DataSet&) { db::Abort(); };
}

// Only the value 1 counts as a legal-entity settlement. The answer decides whether value returns
// are allowed and whether a return may change the settlement's gross and net values.
bool TF_ItemFaturamentoDetalhe::AcertoPessoaJuridica() const {
    return Acerto().FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1;
}

// The tests run from left to right, so a parameter set that is closed or has no row gives false
// before the field is read. With true, and a settlement that is not of a legal entity, saving a
// return adds its value to the settlement and deleting it takes the value off again.
bool TF_ItemFaturamentoDetalhe::DevolucaoSomaNota() const {
    return detalhe_.Q_Parametros.Active() && !detalhe_.Q_Parametros.IsEmpty() &&
           detalhe_.Q_Parametros.FieldByName(QStringLiteral("SOMA_DEVOLUCAO_NOTA_ENTRADA")).AsInteger() == 1;
}

// The checks run before Insert, so a refused click leaves no half-open row. A disabled button
// returns quietly, while a refusal aborts. The conditions that do not depend on the button are in
// Q_DevolucaoBeforeInsert, which also guards rows started from the grid.
void TF_ItemFaturamentoDetalhe::SpeedButton13Click(ui::TObject*) {
    // 1. - 3.
    if (!SpeedButton13->Enabled()) return;
    if (AcertoEncerradoAlterado()) db::Abort();
    if (detalhe_.TituloBaixadoAcerto(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), 1)) db::Abort();
    // 4.
    if (Q_AcertoNotaFiscal.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Necessário informar a nota fiscal do produtor antes de informar a devolução !"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // 5.
    Q_Devolucao.Insert();
    DBGrid5->SetSelectedIndex(cTipo);
}

// Applies the same closed-settlement and title checks as the insertion. The invoice check is not
// repeated here; what the return invoices allow is decided in Q_DevolucaoBeforeDelete.
void TF_ItemFaturamentoDetalhe::SpeedButton14Click(ui::TObject*) {
    if (!SpeedButton14->Enabled()) return;
    if (AcertoEncerradoAlterado()) db::Abort();
    if (detalhe_.TituloBaixadoAcerto(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), 1)) db::Abort();
    if (Q_Devolucao.IsEmpty()) return;
    Q_Devolucao.Delete();
    AbrePagamentos();
}

// Leaving the grid posts the row being typed, and with it runs the whole saving sequence of
// Q_DevolucaoAfterPost. A row that was started but left blank is dropped in Q_DevolucaoBeforePost.
void TF_ItemFaturamentoDetalhe::DBGrid5Exit(ui::TObject*) {
    if (forms::EmEdicao(Q_Devolucao)) Q_Devolucao.Post();
}

// Refuses a new row unless three things hold: the company's return categories and operation
// natures are set, the cattle owner is registered as a customer, and the settlement has lots. Each
// failure shows its own message and aborts, so only the first missing item is reported.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforeInsert(db::DataSet&) {
    // 1.
    const std::pair<const char*, const char*> exigidos[] = {
        {"CATEGORIA_DEVOLUCAO_ENTRADA",
         "Categoria Devolução NF Entrada não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria."},
        {"CATEGORIA_DEVOLUCAO_SAIDA",
         "Categoria Devolução NF Saída não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria."},
        {"NATUREZA_DEV_DENTRO_ESTADO",
         "Natureza Operação Devolução Dentro Estado não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - "
         "Natureza Operação."},
        {"NATUREZA_DEV_FORA_ESTADO",
         "Natureza Operação Devolução Fora Estado não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - "
         "Natureza Operação."},
    };
    db::Query parametros(db::Data_Base());
    parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ CATEGORIA_DEVOLUCAO_ENTRADA, CATEGORIA_DEVOLUCAO_SAIDA, NATUREZA_DEV_DENTRO_ESTADO,"),
        QStringLiteral("       NATUREZA_DEV_FORA_ESTADO FROM ORBEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
    parametros.Open();
    for (const auto& [campo, texto] : exigidos) {
        // A company with no parameter row fails on the first pass of the loop and gets the message
        // about the entry category. The field names are plain ASCII, but the messages carry
        // accents and therefore go through fromUtf8.
        if (parametros.IsEmpty() || parametros.FieldByName(QString::fromLatin1(campo)).IsNull()) {
            avisoDevolucao(QString::fromUtf8(texto));
            db::Abort();
        }
    }
    // 2.
    db::Query cliente(db::Data_Base());
    cliente.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) QTDE FROM ORBEX_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE")};
    cliente.ParamByName(QStringLiteral("ID_ENTIDADE"))
        .SetValue(detalhe_.Principal().MainTable.FieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).Value());
    cliente.Open();
    // COUNT(*) without grouping returns exactly one row, so the value can be read without testing
    // for an empty result.
    if (cliente.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
        avisoDevolucao(QStringLiteral("O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!"));
        db::Abort();
    }
    // 3.
    Q_LotesAbatidos.Close();
    Q_LotesAbatidos.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    Q_LotesAbatidos.Open();
    if (Q_LotesAbatidos.IsEmpty()) {
        avisoDevolucao(QStringLiteral("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto."));
        db::Abort();
    }
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterInsert(db::DataSet& DataSet) {
    // The key is taken from the sequence as soon as the row exists, not when it is saved.
    // Q_DevolucaoAfterPost relies on this: if saving fails, it deletes the row by that key.
    DataSet.FieldByName(QStringLiteral("ID_ACERTO_DEVOLUCAO")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ACERTO_DEVOLUCAO")));
    DataSet.FieldByName(QStringLiteral("ID_ACERTO")).SetValue(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    db::Query unidade(db::Data_Base());
    unidade.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ DESCRICAO FROM ORBEX_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :CODIGO")};
    // Without parameters the code is bound as null. An SQL equality with null matches no row, so
    // the query comes back empty and the unit text is simply left unset.
    unidade.ParamByName(QStringLiteral("CODIGO"))
        .SetValue(detalhe_.Q_Parametros.IsEmpty() ? QVariant()
                                                  : detalhe_.Q_Parametros.FieldByName(QStringLiteral("UNIDADE_MEDIDA_NOTA_ENTRADA")).Value());
    unidade.Open();
    if (!unidade.IsEmpty())
        DataSet.FieldByName(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA")).SetValue(unidade.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat = QStringLiteral("##,###,##0.00");
    DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("##,###,##0.00");
    Q_DevolucaoAfterScroll(DataSet);
}

// Reacts to the column being left, and only while a row is being edited. Leaving the type sets
// which columns may be filled in, leaving the quantity or unit value recalculates the total, and
// leaving the species looks up its description.
void TF_ItemFaturamentoDetalhe::DBGrid5ColExit(ui::TObject*) {
    if (!forms::EmEdicao(Q_Devolucao)) return;
    db::Query& a = Acerto();
    const double idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    // A type not chosen yet counts as a unit return here, because only the exact text "Valor"
    // gives true. Q_DevolucaoBeforePost tests the other way round and stores such a row as a value
    // return.
    const bool valor = Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString() == QLatin1String("Valor");
    const int coluna = DBGrid5->SelectedIndex();
    // 1.
    if (coluna == cTipo) {
        if (!AcertoPessoaJuridica() && valor) {
            avisoDevolucao(QStringLiteral("Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!"));
            DBGrid5->SetSelectedIndex(cTipo);
            db::Abort();
        }
        // The two kinds are filled in from opposite ends. A unit return takes species, quantity
        // and unit value, and its total is calculated; a value return takes the total directly and
        // has those three columns locked.
        const bool porUnidade = !valor;
        DBGrid5->Columns(cEspecie)->SetEditable(porUnidade);
        DBGrid5->Columns(cDescricao)->SetEditable(true);
        DBGrid5->Columns(cUnidade)->SetVisible(true);
        DBGrid5->Columns(cUnidade)->SetEditable(false);
        DBGrid5->Columns(cQuantidade)->SetEditable(porUnidade);
        DBGrid5->Columns(cValorUnitario)->SetEditable(porUnidade);
        DBGrid5->Columns(cTotal)->SetEditable(!porUnidade);
        if (valor) {
            const double totalPJ = detalhe_.TotalNotasPessoaJuridica(idAcerto);
            const double bruto = a.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
            const double funrural = ValorFunruralDestacado(idAcerto);
            // Proposes what is left of the legal-entity invoices after the gross value, the
            // highlighted Funrural and the amount given by ValorDevolucaoAcerto. With invoices of
            // 1000, gross 900, Funrural 20 and 30 from ValorDevolucaoAcerto, the proposal is 50.
            // The user can still change it, since the total is editable for this kind.
            Q_Devolucao.FieldByName(QStringLiteral("VALOR_TOTAL"))
                .SetAsFloat(totalPJ - bruto - funrural - detalhe_.ValorDevolucaoAcerto(idAcerto));
            if (AcertoPessoaJuridica() && bruto + funrural >= totalPJ) {
                avisoDevolucao(QStringLiteral("Atenção! Não existe valor para ser devolvido!"));
                Q_Devolucao.Cancel();
                return;
            }
        }
    }
    // 2.
    if (!valor && (coluna == cQuantidade || coluna == cValorUnitario)) {
        const double quantidade = Q_Devolucao.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        const double unitario = Q_Devolucao.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat();
        // Recalculated on leaving either factor, so the order of typing does not matter: a
        // quantity of 10 at 250 gives 2500. Until both are filled in, the total stays at zero.
        Q_Devolucao.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(quantidade * unitario);
        // Leaving the unit value with species, quantity and unit value all filled in moves
        // straight on to a new row, so several returns can be typed in sequence. The return is
        // needed because the current row is no longer the one this method started with.
        if (coluna == cValorUnitario && Q_Devolucao.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).AsFloat() != 0 &&
            quantidade != 0 && unitario != 0) {
            Q_Devolucao.Append();
            DBGrid5->SetSelectedIndex(cTipo);
            return;
        }
    }
    // 3.
    if (coluna == cEspecie && !Q_Devolucao.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).IsNull()) {
        db::Query especie(db::Data_Base());
        especie.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ DESCRICAO, ATIVO FROM ORBEX_PEC.ESPECIE_GADO"),
                       QStringLiteral(" WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO")};
        especie.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(Q_Devolucao.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value());
        especie.Open();
        if (especie.IsEmpty()) {
            avisoDevolucao(QStringLiteral("Espécie não Cadastrada!"));
            db::Abort();
        }
        const QString descricao = especie.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        if (especie.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) {
            ui::MessageDlg(QStringLiteral("Atenção! Esta espécie ") + descricao + QStringLiteral(" está inativado no sistema!"),
                           ui::MsgDlgType::Information, ui::mbOK);
            Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).Clear();
            db::Abort();
        }
        Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).SetAsString(descricao);
        DBGrid5->SetSelectedIndex(cDescricao);
    }
}

// The search offers active species only. Closing it without a choice gives null and leaves the row
// as it was; a choice fills in the code and moves on to the quantity.
void TF_ItemFaturamentoDetalhe::DBGrid5EditButtonClick(ui::TObject*) {
    if (!forms::EmEdicao(Q_Devolucao) || DBGrid5->SelectedIndex() != cEspecie) return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #3331*/ ID_ESPECIE_GADO \"Código\", DESCRICAO \"Espécie\""
                       " FROM ORBEX_PEC.ESPECIE_GADO WHERE ATIVO = 1"),
        1, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    Q_Devolucao.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(codigo);
    DBGrid5->SetSelectedIndex(cQuantidade);
}

// Last gate before the row is saved. It repeats checks of DBGrid5ColExit because a post can also
// come from leaving the grid. Errors the user can correct abort and keep the row open; a row that
// cannot become valid, such as one with nothing left to return, is cancelled first.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforePost(db::DataSet& DataSet) {
    db::Query& a = Acerto();
    const double idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    const bool pj = AcertoPessoaJuridica();
    auto volta = [&] {
        DBGrid5->SetSelectedIndex(cTipo);
        db::Abort();
    };
    // 1.
    if ((pj || DevolucaoSomaNota()) && a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).IsNull()) {
        ui::MessageBox(QStringLiteral("Atenção! É obrigatório informar o campo Financeiro. Por favor verifique!"), kAtencaoDevolucao,
                       ui::MB_ICONERROR);
        volta();
    }
    // 2.
    const bool valor = DataSet.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString() != QLatin1String("Unidade");
    DataSet.FieldByName(QStringLiteral("TIPO")).SetAsString(valor ? QStringLiteral("V") : QStringLiteral("C"));
    // 3.
    if (!pj && valor && !DataSet.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString().isEmpty()) {
        avisoDevolucao(QStringLiteral("Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!"));
        volta();
    }
    // 4. A row whose type was never chosen is stored as a value return but keeps the
    // quantity and unit value its total was made of, so that the return invoices'
    // items add up to it.
    if (valor) {
        if (!DataSet.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString().isEmpty()) {
            DataSet.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(0);
            DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(0);
        }
        // Equality is refused too: with a gross value of 900 and Funrural of 20, invoices of 920
        // leave nothing to return, while invoices of 921 pass.
        if (!DataSet.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString().isEmpty() &&
            a.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat() + ValorFunruralDestacado(idAcerto) >=
                detalhe_.TotalNotasPessoaJuridica(idAcerto)) {
            avisoDevolucao(QStringLiteral("Atenção! Não existe valor para ser devolvido!"));
            DataSet.Cancel();
            db::Abort();
        }
    }
    // 5.
    auto zero = [&](const char* campo) { return DataSet.FieldByName(QString::fromLatin1(campo)).AsFloat() == 0; };
    // A row with none of the four filled in is discarded without a message. This has to come
    // before the species check, otherwise merely entering and leaving the grid would bring up the
    // warning about a missing species.
    if (zero("ID_ESPECIE_GADO") && zero("QUANTIDADE") && zero("VALOR_UNITARIO") && zero("VALOR_TOTAL")) {
        DataSet.Cancel();
        db::Abort();
    }
    // 6.
    if (DataSet.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).IsNull()) {
        avisoDevolucao(QStringLiteral("Espécie não informada!"));
        db::Abort();
    }
    // 7.
    db::Query recebida(db::Data_Base());
    // The species must appear on at least one producer invoice item of the same purchase order;
    // cattle that never came in on the order cannot be returned.
    recebida.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) QTDE FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR"),
        QStringLiteral(" WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
    };
    recebida.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    recebida.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(DataSet.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value());
    recebida.Open();
    if (recebida.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
        avisoDevolucao(QStringLiteral("Atenção!\rEspécie não lançada no Recebimento de Gado. Verifique!"));
        DataSet.Cancel();
        db::Abort();
    }
    // 8.
    if (!valor) {
        if (DataSet.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() <= 0) {
            avisoDevolucao(QStringLiteral("A Quantidade tem que ser maior que Zero"));
            db::Abort();
        }
        if (DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat() <= 0) {
            avisoDevolucao(QStringLiteral("O Valor Unitário tem que ser maior que Zero"));
            db::Abort();
        }
        // Calculated again from the two factors, so the stored total agrees with them even if the
        // row was posted without leaving the quantity or unit value column first.
        DataSet.FieldByName(QStringLiteral("VALOR_TOTAL"))
            .SetAsFloat(DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat() *
                        DataSet.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
    }
    // 9.
    detalhe_.AbreExibeNF();
    // One blocked return invoice is enough to refuse the row. An empty message means that invoice
    // does not block. The last argument is false for posting and true in Q_DevolucaoBeforeDelete.
    for (const SituacaoNotaDevolucao& n : detalhe_.SituacoesNotasDevolucao(idAcerto)) {
        const QString mensagem = MensagemNotaDevolucaoBloqueada(n.situacao, n.nota, false);
        if (mensagem.isEmpty()) continue;
        avisoDevolucao(mensagem);
        DataSet.Cancel();
        db::Abort();
    }
}

// Saves the return and all that depends on it. The levies are undone first, then the row, the
// settlement and the return invoices are written in one transaction, and the levies are calculated
// again on the new values. If the transaction fails, the screen is brought back in line with the
// database and the exception goes on to the caller.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterPost(db::DataSet& DataSet) {
    db::Query& a = Acerto();
    db::Database& base = a.GetDatabase();
    const QVariant idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).Value();
    const QVariant idDevolucao = DataSet.FieldByName(QStringLiteral("ID_ACERTO_DEVOLUCAO")).Value();
    // 1.
    vValorDevolucao = DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    // Read before the levies are undone and written back just before the settlement is posted, so
    // the value the return was checked against is the one stored.
    const QVariant codigo = a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).Value();
    // 2.
    DesfazFundepec();
    DesfazFundesa();
    DesfazFundeinfra();
    // 3.
    const QString situacao = detalhe_.situacao_acerto;
    detalhe_.situacao_acerto = QStringLiteral("A");
    try {
        // The row, the settlement and its return invoices go in one transaction, so a
        // failure leaves none of them behind.
        if (!base.InTransaction()) base.StartTransaction();
        // Declared inside the try, so the flag covers the writes and the commit, and unwinding has
        // already lowered it when the catch block starts to roll back.
        const TransacaoDevolucao transacao(detalhe_);
        // 4.
        Q_Devolucao.ApplyUpdates();
        // 5. / 6.
        detalhe_.gerando_acerto = true;
        if (!forms::EmEdicao(a)) a.Edit();
        // With the sum switched on, a gross value of 10000 and a return of 500 become 10500, and
        // the net value rises by the same 500. Q_DevolucaoAfterDelete tests the same condition and
        // subtracts, so the two have to stay in step.
        if (!AcertoPessoaJuridica() && DevolucaoSomaNota()) {
            a.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(a.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat() + vValorDevolucao);
            a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat() + vValorDevolucao);
        }
        // 7.
        a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).SetValue(codigo);
        a.Post();
        if (base.InTransaction()) a.ApplyUpdates();
        // 8.
        detalhe_.GeraDevolucao();
        // 9.
        Q_OcorrenciaAcerto.Close();
        Q_OcorrenciaAcerto.Open();
        // The database is committed before the settlement's cache is. Until then the pending
        // changes are still there for CancelUpdates to discard if something fails. Afterwards the
        // settlement is put back into edit mode.
        if (base.InTransaction()) base.Commit();
        a.CommitUpdates();
        if (!forms::EmEdicao(a)) a.Edit();
        detalhe_.situacao_acerto = situacao;
    } catch (const std::exception&) {
        if (base.InTransaction()) base.Rollback();
        // The row goes by its key as well, in case it reached the database outside the
        // transaction rolled back.
        db::Query apaga(db::Data_Base());
        apaga.SQL = {QStringLiteral("delete /*PRG# 3331*/ from orbex_pec.acerto_devolucao where id_acerto_devolucao = :id")};
        apaga.ParamByName(QStringLiteral("id")).SetValue(idDevolucao);
        apaga.ExecSQL();
        DesfazPostagemDevolucao(idAcerto, situacao);
        throw;
    }
    // 10.
    CalculaFundepec();
    CalculaFundeinfra();
    CalculaFundesa();
    // 11.
    Q_Devolucao.CommitUpdates();
    AbrePagamentos();
    // 12.
    db::StoredProc rateio(db::Data_Base(), QStringLiteral("orbex_pec.pkg_acerto.rateio_funrural_tributacao"));
    // Uses the settlement id captured at the start. The procedure runs after the commit, so it
    // finds the new return already saved.
    rateio.AddParam(QStringLiteral("p_id_acerto")).SetValue(idAcerto);
    rateio.ExecProc();
}

// After a failed return: the settlement and the returns read again as the database
// holds them, the operation mode back and the levies recomputed.
void TF_ItemFaturamentoDetalhe::DesfazPostagemDevolucao(const QVariant& idAcerto, const QString& situacao) {
    db::Query& a = Acerto();
    // An edit still open is cancelled first and the posted but unsaved changes after it, which
    // removes both layers of the settlement's changes, including an amount already added or
    // subtracted.
    if (forms::EmEdicao(a)) a.Cancel();
    if (a.UpdatesPending()) a.CancelUpdates();
    if (Q_Devolucao.UpdatesPending()) Q_Devolucao.CancelUpdates();
    Q_Devolucao.Close();
    Q_Devolucao.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(idAcerto);
    Q_Devolucao.Open();
    detalhe_.situacao_acerto = situacao;
    CalculaFundepec();
    CalculaFundeinfra();
    CalculaFundesa();
    AbrePagamentos();
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforeDelete(db::DataSet& DataSet) {
    detalhe_.AbreExibeNF();
    for (const SituacaoNotaDevolucao& n :
         detalhe_.SituacoesNotasDevolucao(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).AsFloat())) {
        const QString mensagem = MensagemNotaDevolucaoBloqueada(n.situacao, n.nota, true);
        if (mensagem.isEmpty()) continue;
        avisoDevolucao(mensagem);
        db::Abort();
    }
    // Kept now because the row is gone by the time Q_DevolucaoAfterDelete needs its value to take
    // it off the settlement.
    vValorDevolucao = DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
}

// Mirrors Q_DevolucaoAfterPost: undo the levies, write the deletion, invoices and settlement in
// one transaction, then calculate the levies again. Here the return invoices are dealt with before
// the settlement's values are changed.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterDelete(db::DataSet& DataSet) {
    db::Query& a = Acerto();
    db::Database& base = a.GetDatabase();
    const QVariant idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).Value();
    // 1. / 2.
    DesfazFundepec();
    DesfazFundesa();
    DesfazFundeinfra();
    const QString situacao = detalhe_.situacao_acerto;
    detalhe_.situacao_acerto = QStringLiteral("A");
    try {
        // The deletion, the return invoices and the settlement in one transaction; a
        // failure is reported and leaves the return where it was.
        if (!base.InTransaction()) base.StartTransaction();
        const TransacaoDevolucao transacao(detalhe_);
        // 3. / 4.
        Q_Devolucao.ApplyUpdates();
        // The dataset no longer holds the deleted row. If other returns remain, their invoices are
        // generated again from them; if it was the last one, the return invoice is removed.
        if (!DataSet.IsEmpty()) detalhe_.GeraDevolucao();
        else detalhe_.ExcluiNotaDevolucao();
        // 5. / 6.
        detalhe_.gerando_acerto = true;
        if (!forms::EmEdicao(a)) a.Edit();
        // Takes off what saving the return had added: a gross value of 10500 with a return of 500
        // goes back to 10000. Settlements of legal entities are left as they are, since nothing
        // was added to them.
        if (!AcertoPessoaJuridica() && DevolucaoSomaNota()) {
            a.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(a.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat() - vValorDevolucao);
            a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat() - vValorDevolucao);
        }
        Q_OcorrenciaAcerto.Close();
        Q_OcorrenciaAcerto.Open();
        // 7.
        if (!AcertoPessoaJuridica()) {
            db::StoredProc liga(db::Data_Base(), QStringLiteral("ORBEX.PKG_RPL.ENABLE_REPLICATION_MODE"));
            liga.ExecProc();
            db::Query limpa(db::Data_Base());
            limpa.SQL = {QStringLiteral("UPDATE /*PRG# 3331*/ orbex_pec.acerto_forma_pagamento SET valor_abatimento_dev = NULL"),
                         QStringLiteral(" WHERE id_acerto = :id_acerto")};
            limpa.ParamByName(QStringLiteral("id_acerto")).SetValue(idAcerto);
            limpa.ExecSQL();
            db::StoredProc desliga(db::Data_Base(), QStringLiteral("ORBEX.PKG_RPL.DISABLE_REPLICATION_MODE"));
            desliga.ExecProc();
        }
        // 8.
        a.Post();
        if (base.InTransaction()) a.ApplyUpdates();
        if (base.InTransaction()) base.Commit();
        a.CommitUpdates();
        if (!forms::EmEdicao(a)) a.Edit();
        Q_Devolucao.CommitUpdates();
        detalhe_.situacao_acerto = situacao;
    } catch (const std::exception&) {
        if (base.InTransaction()) base.Rollback();
        // Cancels the pending deletion and opens the returns again, so the row reappears in the
        // grid after the rollback.
        DesfazPostagemDevolucao(idAcerto, situacao);
        throw;
    }
    // 9. / 10.
    CalculaFundepec();
    CalculaFundeinfra();
    CalculaFundesa();
    AbrePagamentos();
}
