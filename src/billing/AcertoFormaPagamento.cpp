#include "src/billing/AcertoFormaPagamento.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

#include "src/billing/U_DetalheAcertoFormaPagamento.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/forms/BaseForms.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"

namespace {

const QString kFormatoValor = QStringLiteral("##,###,##0.00");

db::Field& linhaCampo(const db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

}  // namespace

TAcertoFormaPagamentoHost HostDoFaturamento(TF_FaturamentoDetalhe& faturamento, db::DataSet& Q_AcertoNotaFiscal,
                                            std::function<bool()> AcertoEncerradoAlterado,
                                            std::function<bool()> ExisteDevolucao) {
    TAcertoFormaPagamentoHost host;
    host.Q_Acerto = &faturamento.Q_Acerto;
    host.Q_AcertoNotaFiscal = &Q_AcertoNotaFiscal;
    host.Q_Parametros = &faturamento.Q_Parametros;
    TF_FaturamentoDetalhe* f = &faturamento;
    host.DataAbate = [f] { return f->Principal().MainTable.FieldByName(QStringLiteral("Data Abate")).Value(); };
    host.CompraTransferencia = [f] {
        return f->Principal().MainTable.FieldByName(QStringLiteral("COMPRA_TRANSFERENCIA")).AsInteger();
    };
    host.CodigoEmpresa = [f] { return f->Principal().Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(); };
    host.ValorOcorrencia = [f](double idAcerto) { return f->ValorOcorrencia(idAcerto); };
    host.TituloBaixadoAcerto = [f] {
        return f->TituloBaixadoAcerto(f->Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), 1);
    };
    host.AcertoEncerradoAlterado = std::move(AcertoEncerradoAlterado);
    host.ExisteDevolucao = std::move(ExisteDevolucao);
    return host;
}

TAcertoFormaPagamento::TAcertoFormaPagamento(TAcertoFormaPagamentoHost host)
    : Q_FormaPagamento(db::Data_Base()),
      Upd_FormaPagamento(db::Data_Base()),
      Q_ValorTotal(db::Data_Base()),
      Q_PagamentosOC(db::Data_Base()),
      host_(std::move(host)) {
    Q_FormaPagamento.Name = QStringLiteral("Q_FormaPagamento");
    Q_FormaPagamento.CachedUpdates = true;
    Q_FormaPagamento.UpdateObject = &Upd_FormaPagamento;
    // The due date stays a date (shown as dd/mm/yyyy), so the update statements store
    // it without a trip through the session's date format.
    Q_FormaPagamento.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ AFP.ID_ACERTO_FORMA_PAGAMENTO, AFP.ID_ACERTO, AFP.CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("       AFP.SEQUENCIAL_ESPECIE_TITULO, AFP.PERCENTAGEM, AFP.SEQUENCIAL_TITULO_PAGAR, AFP.CODIGO_EMPENHO,"),
        QStringLiteral("       AFP.SITUACAO_PAGAMENTO, AFP.VALOR, AFP.SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("       FP.DESCRICAO \"Forma Pagamento\", FP.DIAS, FP.TIPO,"),
        QStringLiteral("       ET.CODIGO_ESPECIE \"Especie Titulo\", ET.DESCRICAO \"Descrição Espécie Titulo\","),
        QStringLiteral("       E.DESCRICAO \"Empenho\","),
        QStringLiteral("       CAST(TRUNC(AFP.DATA) AS DATE) DATA,"),
        QStringLiteral("       NVL(AFP.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,"),
        QStringLiteral("       NVL(AFP.VALOR_OCORRENCIA, 0) VALOR_OCORRENCIA,"),
        QStringLiteral("       AFP.VALOR + NVL(AFP.VALOR_ADIANTAMENTO, 0) - NVL(AFP.VALOR_OCORRENCIA, 0) VALOR_BRUTO,"),
        QStringLiteral("       CASE WHEN P.SOMA_DEVOLUCAO_NOTA_ENTRADA = 1 THEN NVL(AFP.VALOR_ABATIMENTO_DEV, 0) ELSE 0 END"),
        QStringLiteral("         VALOR_ABATIMENTO_DEV,"),
        QStringLiteral("       AFP.VALOR - CASE WHEN P.SOMA_DEVOLUCAO_NOTA_ENTRADA = 1 THEN NVL(AFP.VALOR_ABATIMENTO_DEV, 0) ELSE 0 END"),
        QStringLiteral("         VALOR_LIQUIDO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_FORMA_PAGAMENTO AFP ON AFP.ID_ACERTO = ANF.ID_ACERTO"),
        QStringLiteral("                                          AND AFP.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AFP.ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = AFP.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = AFP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = AFP.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE ANF.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL"),
        QStringLiteral("   AND AFP.SITUACAO_PAGAMENTO = 'C'"),
        QStringLiteral(" ORDER BY AFP.DATA, AFP.ID_ACERTO_FORMA_PAGAMENTO"),
    };
    // A new line stores its advance and occurrence shares at once: they are worked
    // out before it is posted, and the grid's gross value reads them.
    Upd_FormaPagamento.InsertSQL = {
        QStringLiteral("insert into /*PRG# 3331*/ ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral("  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,"),
        QStringLiteral("   PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO, SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("   VALOR_ADIANTAMENTO, VALOR_OCORRENCIA)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO, :DATA,"),
        QStringLiteral("   :PERCENTAGEM, :VALOR, :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO, :SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("   :VALOR_ADIANTAMENTO, :VALOR_OCORRENCIA)"),
    };
    Upd_FormaPagamento.ModifySQL = {
        QStringLiteral("update /*PRG# 3331*/ ORBEX_PEC.ACERTO_FORMA_PAGAMENTO set"),
        QStringLiteral("  CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("  DATA = :DATA, PERCENTAGEM = :PERCENTAGEM, VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO,"),
        QStringLiteral("  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO,"),
        QStringLiteral("  VALOR_OCORRENCIA = :VALOR_OCORRENCIA"),
        QStringLiteral("where ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO"),
    };
    Upd_FormaPagamento.DeleteSQL = {
        QStringLiteral("delete /*PRG# 3331*/ from ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral("where ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO"),
    };

    Q_ValorTotal.Name = QStringLiteral("Q_ValorTotal");
    Q_ValorTotal.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ SUM(VALOR) VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("   AND SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
        QStringLiteral("   AND SITUACAO_PAGAMENTO = 'C'"),
    };
    Q_PagamentosOC.Name = QStringLiteral("Q_PagamentosOC");
    Q_PagamentosOC.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ FP.TIPO"),
        QStringLiteral("  FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA FOC"),
        QStringLiteral("  JOIN ORBEX_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = FOC.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE FOC.ID_ORDEM_COMPRA_GADO = :ORDEM_COMPRA"),
    };

    Q_FormaPagamento.AfterInsert = [this](db::DataSet& d) { Q_FormaPagamentoAfterInsert(d); };
    Q_FormaPagamento.BeforePost = [this](db::DataSet& d) { Q_FormaPagamentoBeforePost(d); };
    Q_FormaPagamento.AfterOpen = [this](db::DataSet& d) { Q_FormaPagamentoAfterOpen(d); };
    Q_FormaPagamento.AfterScroll = [this](db::DataSet& d) { Q_FormaPagamentoAfterScroll(d); };
    Q_FormaPagamento.AfterCancel = [this](db::DataSet& d) { Q_FormaPagamentoAfterCancel(d); };
}

TAcertoFormaPagamento::~TAcertoFormaPagamento() = default;

void TAcertoFormaPagamento::ConfiguraGrade(ui::TDBGrid* grid) {
    DBGrid2 = grid;
    grid->ClearColumns();
    grid->AddColumn(QStringLiteral("Forma Pagamento"), QStringLiteral("Forma"), 120);
    grid->AddColumn(QStringLiteral("Especie Titulo"), QStringLiteral("Espécie"), 200);
    grid->AddColumn(QStringLiteral("PERCENTAGEM"), QStringLiteral("Porcentagem"), 100);
    grid->AddColumn(QStringLiteral("DATA"), QStringLiteral("Vencimento"), 100)->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    grid->AddColumn(QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor Bruto"), 70);
    grid->AddColumn(QStringLiteral("VALOR_ADIANTAMENTO"), QStringLiteral("Adiantamento"), 80);
    grid->AddColumn(QStringLiteral("VALOR_OCORRENCIA"), QStringLiteral("Ocorrências"), 82);
    grid->AddColumn(QStringLiteral("VALOR_ABATIMENTO_DEV"), QStringLiteral("Devolução"), 130);
    grid->AddColumn(QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Valor Líquido"), 90);
    grid->SetReadOnly(true);
    grid->SetDataSource(&DS_FormaPagamento);
    AjustaColunasPagamento();
}

void TAcertoFormaPagamento::LigaBotoes(ui::TForm* dono, ui::TSpeedButton* SpeedButton1, ui::TSpeedButton* SpeedButton5,
                                       ui::TSpeedButton* SpeedButton2, ui::TMenuItem* Adiciona1,
                                       ui::TMenuItem* Modifica1, ui::TMenuItem* Exclui1) {
    auto liga = [this, dono, SpeedButton1](ui::TNotifyEvent& evento, Operacao operacao) {
        evento = [this, dono, SpeedButton1, operacao](ui::TObject*) {
            EditaPagamento(operacao, SpeedButton1->Enabled(), dono);
        };
    };
    liga(SpeedButton1->OnClick, Operacao::Inclui);
    liga(SpeedButton5->OnClick, Operacao::Altera);
    liga(SpeedButton2->OnClick, Operacao::Exclui);
    if (Adiciona1 != nullptr) liga(Adiciona1->OnClick, Operacao::Inclui);
    if (Modifica1 != nullptr) liga(Modifica1->OnClick, Operacao::Altera);
    if (Exclui1 != nullptr) liga(Exclui1->OnClick, Operacao::Exclui);
}

void TAcertoFormaPagamento::Abre(const QVariant& idAcertoNotaFiscal) {
    Q_FormaPagamento.Close();
    Q_FormaPagamento.ParamByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).SetValue(idAcertoNotaFiscal);
    Q_FormaPagamento.Open();
}

void TAcertoFormaPagamento::AbreNotaSelecionada() {
    db::DataSet* notas = host_.Q_AcertoNotaFiscal;
    Abre(notas != nullptr && notas->Active() && !notas->IsEmpty()
             ? notas->FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).Value()
             : QVariant());
}

void TAcertoFormaPagamento::EditaPagamento(Operacao operacao, bool habilitado, ui::TForm* dono) {
    if (!habilitado) return;
    if (host_.AcertoEncerradoAlterado && host_.AcertoEncerradoAlterado()) db::Abort();
    if (host_.TituloBaixadoAcerto && host_.TituloBaixadoAcerto()) db::Abort();
    if (host_.ExisteDevolucao && host_.ExisteDevolucao()) db::Abort();
    db::DataSet& notas = *host_.Q_AcertoNotaFiscal;
    if (!notas.Active() || notas.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Necessário informar a nota fiscal do produtor antes de informar a forma de pagamento !"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    auto* editor = ui::Create<TF_DetalheAcertoFormaPagamento>(*this, dono);
    Editor = editor;
    // The editor lives for this one operation, also when it fails; the lists are read
    // again either way.
    auto fim = [this, editor] {
        Editor = nullptr;
        editor->Free();
        db::DataSet& nf = *host_.Q_AcertoNotaFiscal;
        nf.Close();
        nf.Open();
        AbreNotaSelecionada();
        db::DataSet& acerto = *host_.Q_Acerto;
        if (acerto.Active() && acerto.State() == db::DataSetState::Browse) acerto.Edit();
    };
    try {
        switch (operacao) {
        case Operacao::Inclui:
            situacao_pagamento = QStringLiteral("N");
            editor->NovoRegistro(Q_FormaPagamento);
            break;
        case Operacao::Altera:
            situacao_pagamento = QStringLiteral("A");
            editor->AlteraRegistro(Q_FormaPagamento);
            break;
        case Operacao::Exclui:
            if (!Q_FormaPagamento.IsEmpty()) editor->ExcluiRegistro(Q_FormaPagamento, true, 0);
            break;
        }
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

void TAcertoFormaPagamento::Q_FormaPagamentoAfterInsert(db::DataSet& DataSet) {
    linhaCampo(DataSet, "ID_ACERTO_FORMA_PAGAMENTO").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    linhaCampo(DataSet, "ID_ACERTO").SetValue(host_.Q_Acerto->FieldByName(QStringLiteral("ID_ACERTO")).Value());
    linhaCampo(DataSet, "SITUACAO_PAGAMENTO").SetAsString(QStringLiteral("C"));
    linhaCampo(DataSet, "SEQUENCIAL_NOTA_ENTRADA")
        .SetValue(host_.Q_AcertoNotaFiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
}

double TAcertoFormaPagamento::Redonda(double valor) const { return Arredonda(2, valor); }

double TAcertoFormaPagamento::BaseTotal() const {
    if (host_.Q_Acerto->FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() != 1)
        return host_.Q_Acerto->FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
    return host_.Q_AcertoNotaFiscal->FieldByName(QStringLiteral("VALOR")).AsFloat();
}

void TAcertoFormaPagamento::Q_FormaPagamentoBeforePost(db::DataSet& DataSet) {
    db::Field& percentagem = linhaCampo(DataSet, "PERCENTAGEM");
    db::Field& valor = linhaCampo(DataSet, "VALOR");
    const QVariant idAcerto = linhaCampo(DataSet, "ID_ACERTO").Value();
    const QVariant nota = linhaCampo(DataSet, "SEQUENCIAL_NOTA_ENTRADA").Value();

    // What the editor saw when it opened; a line posted without the editor counts as
    // one whose value was typed over what it held.
    double porcentagem_anterior = percentagem.OldValue().toDouble();
    double valor_anterior = valor.OldValue().toDouble();
    QString New_Porcentagem;
    QString Old_Porcentagem;
    double VvalorOcorrencia = 0;
    int plano_contas_unificado = 0;
    if (Editor != nullptr) {
        porcentagem_anterior = Editor->porcentagem_anterior;
        valor_anterior = Editor->valor_anterior;
        New_Porcentagem = Editor->New_Porcentagem;
        Old_Porcentagem = Editor->Old_Porcentagem;
        VvalorOcorrencia = Editor->VvalorOcorrencia;
        plano_contas_unificado = Editor->plano_contas_unificado;
    } else {
        plano_contas_unificado = static_cast<int>(BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toLongLong());
    }

    db::Query soma(db::Data_Base());
    soma.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ SUM(percentagem) \"Porcentagem\""),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE id_acerto = :id_acerto"),
        QStringLiteral("   AND sequencial_nota_entrada = :sequencial_nota_entrada"),
        QStringLiteral("   AND situacao_pagamento = 'C'"),
    };
    soma.ParamByName(QStringLiteral("id_acerto")).SetValue(idAcerto);
    soma.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(nota);
    soma.Open();
    const double gravadas = soma.FieldByName(QStringLiteral("Porcentagem")).AsFloat();
    const double verifica = situacao_pagamento != QLatin1String("N")
                                ? gravadas - porcentagem_anterior + percentagem.AsFloat()
                                : gravadas + percentagem.AsFloat();
    if (Redonda(verifica) > 100) {
        ui::MessageDlg(QStringLiteral("Porcentagem não deve ultrapassar a 100% !"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }

    Q_ValorTotal.Close();
    Q_ValorTotal.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(idAcerto);
    Q_ValorTotal.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(nota);
    Q_ValorTotal.Open();

    const double total = BaseTotal();
    const double adiantamento = host_.Q_Acerto->FieldByName(QStringLiteral("Valor_Adiantamento")).AsFloat();
    // Each share in cents, halves to the even cent, as the settlement's own lines.
    auto parte = [](double montante, double p) { return CentavosValor(PercentualEmCentavos(montante, p)); };
    auto partilha = [&](double p) {
        linhaCampo(DataSet, "VALOR_ADIANTAMENTO").SetAsFloat(parte(adiantamento, p));
        linhaCampo(DataSet, "VALOR_OCORRENCIA").SetAsFloat(parte(VvalorOcorrencia, p));
    };
    if (New_Porcentagem != Old_Porcentagem) {
        const double p = percentagem.AsFloat();
        partilha(p);
        valor.SetAsFloat(parte(total + VvalorOcorrencia, p));
    } else {
        const double v = linhaCampo(DataSet, "VALOR_OCORRENCIA").AsFloat() != 0 ? parte(total, percentagem.AsFloat())
                                                                                 : valor.AsFloat();
        const double valorTotal = Q_ValorTotal.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
        if (total < Redonda(valorTotal - valor_anterior + v)) {
            ui::MessageDlg(QStringLiteral("Valor ultrapassou o Valor Total da Nota Fiscal! "), ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
        if (valor.AsFloat() != valor_anterior) {
            // A base of zero leaves no share to work out (and no line can hold a value then).
            const double p = total != 0 ? Redonda(v * 100 / total) : 0;
            percentagem.SetAsFloat(p);
            partilha(p);
        }
    }

    if (Editor != nullptr && Editor->Q_EspecieTitulo.Active() && !Editor->Q_EspecieTitulo.IsEmpty())
        linhaCampo(DataSet, "SEQUENCIAL_ESPECIE_TITULO")
            .SetValue(Editor->Q_EspecieTitulo.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());

    const db::Field& empenho = linhaCampo(DataSet, "CODIGO_EMPENHO");
    if (plano_contas_unificado == 1 && !empenho.IsNull()) {
        db::Query conta(db::Data_Base());
        conta.SQL = {
            QStringLiteral(" SELECT /*PRG# 3331*/ E.CODIGO_EMPENHO "),
            QStringLiteral("   FROM ORBEX_GER.EMPENHO E"),
            QStringLiteral("   JOIN ORBEX_FIS.CONTA_CONTABIL CC ON E.CODIGO_EMPENHO = CC.CONTA"),
            QStringLiteral("  WHERE E.ATIVO = 1"),
            QStringLiteral("    AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
            QStringLiteral("    AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("         OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL F"),
            QStringLiteral("                                   WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"),
            QStringLiteral("    AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CONTA) = 0"),
            QStringLiteral("    AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
        };
        conta.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(host_.CodigoEmpresa ? host_.CodigoEmpresa() : QVariant());
        conta.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho.Value());
        conta.Open();
        if (conta.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário "
                                          "configurá-la no cadastro de Plano de Contas! "),
                           ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }
}

void TAcertoFormaPagamento::Q_FormaPagamentoAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"PERCENTAGEM", "VALOR", "VALOR_BRUTO", "VALOR_ADIANTAMENTO", "VALOR_OCORRENCIA",
                              "VALOR_ABATIMENTO_DEV", "VALOR_LIQUIDO"})
        linhaCampo(DataSet, campo).DisplayFormat = kFormatoValor;
    // Codes read as typed, without thousands separators.
    for (const char* campo : {"CODIGO_FORMA_PAGAMENTO", "CODIGO_EMPENHO"}) linhaCampo(DataSet, campo).DisplayFormat = QStringLiteral("0");
}

void TAcertoFormaPagamento::Q_FormaPagamentoAfterScroll(db::DataSet&) { AjustaColunasPagamento(); }

void TAcertoFormaPagamento::Q_FormaPagamentoAfterCancel(db::DataSet&) {
    if (host_.NotasAposCancelar) {
        host_.NotasAposCancelar();
        return;
    }
    db::DataSet& notas = *host_.Q_AcertoNotaFiscal;
    if (notas.CachedUpdates && notas.UpdatesPending()) notas.CommitUpdates();
}

void TAcertoFormaPagamento::AjustaColunasPagamento() {
    ui::TDBGrid* grid = DBGrid2;
    if (grid == nullptr || grid->ColumnCount() < 9) return;
    auto larguras = [grid](std::initializer_list<int> medidas) {
        int i = 0;
        for (int largura : medidas) grid->Columns(i++)->SetWidth(largura);
    };
    const bool aberto = Q_FormaPagamento.Active() && !Q_FormaPagamento.IsEmpty();
    auto valor = [&](const char* campo) { return aberto ? linhaCampo(Q_FormaPagamento, campo).AsFloat() : 0.0; };
    if (valor("VALOR_ADIANTAMENTO") != 0 || valor("VALOR_OCORRENCIA") != 0) {
        for (int i : {4, 5, 6}) grid->Columns(i)->SetVisible(true);
        larguras({74, 95, 80, 78, 70, 80, 82, 90});
    } else {
        for (int i : {4, 5, 6}) grid->Columns(i)->SetVisible(false);
        larguras({120, 200, 100, 100});
        grid->Columns(7)->SetWidth(130);
    }
    if (valor("VALOR_ABATIMENTO_DEV") <= 0) {
        grid->Columns(7)->SetVisible(false);
        return;
    }
    if (!grid->Columns(4)->Visible()) grid->Columns(4)->SetVisible(true);
    larguras({74, 95, 80, 78, 70, 80, 82, 90});
    grid->Columns(7)->SetVisible(true);
    grid->Columns(8)->SetWidth(90);
}

bool TAcertoFormaPagamento::FormaPagamentoDivergente() {
    Q_PagamentosOC.Close();
    Q_PagamentosOC.ParamByName(QStringLiteral("ORDEM_COMPRA"))
        .SetValue(host_.Q_Acerto->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value());
    Q_PagamentosOC.Open();
    int prazo = 0;
    int vista = 0;
    for (Q_PagamentosOC.First(); !Q_PagamentosOC.Eof(); Q_PagamentosOC.Next()) {
        const QString tipo = Q_PagamentosOC.FieldByName(QStringLiteral("TIPO")).AsString();
        if (tipo == QLatin1String("PR")) ++prazo;
        if (tipo == QLatin1String("VI")) ++vista;
    }
    for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next()) {
        const QString tipo = Q_FormaPagamento.FieldByName(QStringLiteral("TIPO")).AsString();
        if (tipo == QLatin1String("PR")) --prazo;
        if (tipo == QLatin1String("VI")) --vista;
    }
    return prazo > 0 || vista > 0;
}

void TAcertoFormaPagamento::VerificaFormaPagamento() {
    if (!Q_FormaPagamento.Active() || Q_FormaPagamento.IsEmpty()) return;
    if (!FormaPagamentoDivergente()) return;
    ui::MessageDlg(QStringLiteral("Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra."),
                   ui::MsgDlgType::Error, ui::mbOK);
    db::Abort();
}
