// The printing of the list of a shipping list's invoices: the invoice print, the
// boletos and the duplicates, and the print statements the list keeps for the
// configured printing routines. The rules live in NotaFaturadaImpressao; these
// handlers hand them the grid's selection, the list's state and the shipping list.

#include "src/outgoing/U_nota_faturada.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "src/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaFaturadaImpressao.h"
#include "src/outgoing/RomaneioCorrente.h"

namespace {

QString textoCampo(db::DataSet& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }

}  // namespace

// Sets names and statements and opens nothing, so it has to run before a printing routine uses
// these queries.
void TF_Nota_Faturada::ConsultasImpressao() {
    // The invoice's header as the printing routines read it: the invoices of the
    // selection (key 0 for packing companies, `clausula_in` otherwise, which the
    // routine adds to the WHERE clause), with their order, customer, carrier and company.
    Q_Imprime_Nota.Name = QStringLiteral("Q_Imprime_Nota");
    // The left joins keep an invoice that has no order, carrier or category: its columns from
    // those tables come back null. The aliases keep apart columns that share a name, such as
    // RAZAO_SOCIAL of the customer, the carrier and the company. WHERE 1 = 1 stays last so that a
    // routine can append its condition as a plain AND.
    Q_Imprime_Nota.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ NS.*, P.NUMERO_PEDIDO, P.SEQUENCIAL_CONDICAO_PAGAMENTO CONDICAO_PEDIDO,"),
        QStringLiteral("       C.RAZAO_SOCIAL, C.CGC, C.INSCRICAO_ESTADUAL, C.ENDERECO, C.NUMERO, C.BAIRRO, C.CIDADE, C.CEP, C.UF,"),
        QStringLiteral("       C.FONE, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, T.CGC CNPJ_TRANSPORTADORA,"),
        QStringLiteral("       T.INSCRICAO_ESTADUAL IE_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, CP.DESCRICAO DESCRICAO_CATEGORIA,"),
        QStringLiteral("       CP.SERIE SERIE_CATEGORIA, CP.ESPECIE ESPECIE_CATEGORIA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE 1 = 1"),
    };
    Q_Impressao_Duplicata.Name = QStringLiteral("Q_Impressao_Duplicata");
    Q_Impressao_Duplicata.SQL = outgoing::SqlImpressaoDuplicata();
    Q_Impressao_Duplicata_MetodoC.Name = QStringLiteral("Q_Impressao_Duplicata_MetodoC");
    Q_Impressao_Duplicata_MetodoC.SQL = outgoing::SqlImpressaoDuplicataMetodoC();
    Q_DuplicataSemTitulo.Name = QStringLiteral("Q_DuplicataSemTitulo");
    Q_DuplicataSemTitulo.SQL = outgoing::SqlDuplicataSemTitulo();
    Q_Duplicata_Marchant.Name = QStringLiteral("Q_Duplicata_Marchant");
    Q_Duplicata_Marchant.SQL = outgoing::SqlDuplicataMarchant();
}

// Copies the selected rows into plain values, adds the list's settings and leaves the decisions to
// ImprimeNotasFaturadas. A missing selection isn't refused here: it is handed on as an empty
// vector with atualSelecionada false.
void TF_Nota_Faturada::b_imprime_notaClick(ui::TObject*) {
    std::vector<outgoing::NotaSelecionada> selecao;
    outgoing::ContextoImpressaoNotas contexto;
    // Both conditions are needed. With three rows marked and the cursor on a fourth, this is false
    // and selecao stays empty, although rows are marked.
    const bool atualSelecionada = DBGrid1->SelectedRowsCount() > 0 && DBGrid1->CurrentRowSelected();
    if (atualSelecionada) {
        // 2: the selection in its order, the grid's display suspended.
        const db::Bookmark atual = Q_Nota_Fiscal.GetBookmark();
        // Lasts to the end of this block, so the grid doesn't follow the cursor through the loop
        // or on its way back.
        db::ControlesDesligados suspenso(Q_Nota_Fiscal);
        for (const db::Bookmark marca : DBGrid1->SelectedRows()) {
            Q_Nota_Fiscal.GotoBookmark(marca);
            outgoing::NotaSelecionada n;
            n.sequencialNotaSaida = Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
            n.sequencialPedido = Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
            n.descricaoSituacao = textoCampo(Q_Nota_Fiscal, "DESCRICAO_SITUACAO");
            n.geraDocSemValidadeFiscal =
                static_cast<int>(Q_Nota_Fiscal.FieldByName(QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL")).AsInteger());
            n.codigoPais = textoCampo(Q_Nota_Fiscal, "CODIGO_PAIS");
            n.operacaoPedido = textoCampo(Q_Nota_Fiscal, "OPERACAO_PEDIDO");
            n.existeTitulo = Q_Nota_Fiscal.FieldByName(QStringLiteral("EXISTE_TITULO")).AsFloat();
            selecao.push_back(n);
        }
        // 3: back on the row that was current.
        Q_Nota_Fiscal.GotoBookmark(atual);
        // Series and species are read after the cursor is back. With rows 2 and 5 marked and row 2
        // current, the loop ends on row 5, but these two come from row 2.
        contexto.serieCategoria = textoCampo(Q_Nota_Fiscal, "SERIE_CATEGORIA");
        contexto.especieCategoria = textoCampo(Q_Nota_Fiscal, "ESPECIE_CATEGORIA");
    }
    // From here on the context is filled with or without a selection, since the printing rules
    // receive it in both cases.
    contexto.frigorifico = EmpresaFrigorifico();
    contexto.utilizaNfe = utiliza_nfe;
    contexto.tipoAmbiente = tipo_ambiente;
    contexto.controlaFormulario = controla_formulario;
    // A closed Q_Parametros counts as 0, so the field isn't read from a query that has no row.
    contexto.travarFatValorDivergente =
        Q_Parametros.Active() ? static_cast<int>(Q_Parametros.FieldByName(QStringLiteral("TRAVAR_FAT_VALOR_DIVERGENTE")).AsInteger()) : 0;
    // This is the company of the shipping list, while the boletos below prefer the company of the
    // current invoice.
    contexto.empresa = RomaneioCorrente.empresa.CODIGO_EMPRESA.toDouble();

    outgoing::AcoesImpressaoNotas acoes;
    // The configured routine isn't run here; it is passed as an action for ImprimeNotasFaturadas
    // to call.
    acoes.rotina = [this] { outgoing::ExecutaRotinaNotas(*this); };
    outgoing::EstadoListaImpressao estado{clausula_in, numero_nota_inicial, v_numero_aux, v_aux};
    const bool impresso = outgoing::ImprimeNotasFaturadas(db::Data_Base(), selecao, atualSelecionada, contexto, estado, acoes, [this] {
        // The callback gives the focus back to the grid, and leaves it alone when the grid can't
        // take it at that moment.
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    });
    // When nothing was printed the abort ends the handler here, so the list isn't reopened.
    if (!impresso) db::Abort();
    // 8.
    Ativa_Query(RomaneioCorrente.romaneio.SEQUENCIAL_ROMANEIO);
}

void TF_Nota_Faturada::b_imprime_boletoClick(ui::TObject*) {
    // Drops the keys an earlier print may have left in the clause that the list's printing shares.
    clausula_in.clear();
    // A closed or empty list has no row to read, so the shipping list's company is used instead.
    const double empresa = Q_Nota_Fiscal.Active() && !Q_Nota_Fiscal.IsEmpty()
                               ? Q_Nota_Fiscal.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()
                               : RomaneioCorrente.empresa.CODIGO_EMPRESA.toDouble();
    ImprimeBoletosRomaneio(empresa, RomaneioCorrente.romaneio.SEQUENCIAL_ROMANEIO);
    // The print form named its own invoice; the list's current one counts again.
    RegistraNotaCorrente();
}

// Takes the marked rows in their order, whether or not the current row is among them, unlike the
// invoice print. No mark gives an empty vector, which is still handed on.
void TF_Nota_Faturada::b_imprime_duplicataClick(ui::TObject*) {
    std::vector<double> selecao;
    {
        // With the list closed there is no row to remember: an empty bookmark is kept, and the
        // validity test after the loop decides whether there is a row to return to.
        const db::Bookmark atual = Q_Nota_Fiscal.Active() ? Q_Nota_Fiscal.GetBookmark() : db::Bookmark{};
        db::ControlesDesligados suspenso(Q_Nota_Fiscal);
        for (const db::Bookmark marca : DBGrid1->SelectedRows()) {
            Q_Nota_Fiscal.GotoBookmark(marca);
            selecao.push_back(Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
        }
        if (Q_Nota_Fiscal.BookmarkValid(atual)) Q_Nota_Fiscal.GotoBookmark(atual);
    }
    // The routine is passed as a function, so ImprimeDuplicatasFaturadas decides when it runs. The
    // list isn't reopened afterwards.
    outgoing::ImprimeDuplicatasFaturadas(selecao, EmpresaFrigorifico(), clausula_in, VerificouCondEspeciais,
                                         [this] { return outgoing::ExecutaRotinaDuplicatas(*this); });
}
