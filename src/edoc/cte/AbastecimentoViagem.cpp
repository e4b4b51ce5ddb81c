// The fuelling orders of the trips of the selected CT-e: two orders on each page, the
// dividing line under the first of each pair, printed or previewed.

#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cte/DocumentosTransporteSql.h"
#include "src/frame/U_ORBEX.h"

// Sets the query's text and builds the layout without opening the query. It has to run before
// previewAbastecimentoViagem, which opens this query, and before the two BeforePrint methods,
// which look up items by the names given here.
void TF_eDoc::criaAbastecimentoViagem() {
    Q_CTE_Viagem_Abastecimento.Name = QStringLiteral("Q_CTE_Viagem_Abastecimento");
    // EXISTS, unlike a join, does not repeat an order when several selected CT-e share its trip. A
    // CT-e without a category counts as not manual, through the NVL over the LEFT JOIN. The mask
    // leaves a bare point on whole quantities, which RTRIM removes: 50 gives "50.", then "50
    // LITROS", while 50.5 gives "50,5 LITROS". PAG_PAR_IMPAR numbers the rows in the same order as
    // the final ORDER BY, so it runs 1, 0, 1, 0 down the print; change both orders together.
    Q_CTE_Viagem_Abastecimento.SQL = {
        QStringLiteral("SELECT A.ID_CTE_VIAGEM_ABASTECIMENTO, A.ID_CTE_VIAGEM, A.CODIGO_ORDEM,"),
        QStringLiteral("       EMP.RAZAO_SOCIAL NOME_EMITENTE, EMP.CGC CNPJ_EMITENTE, EMP.INSCRICAO_ESTADUAL INSCRICAO_EMITENTE,"),
        QStringLiteral("       EMP.ENDERECO ENDERECO, EMP.NUMERO NUMERO, EMP.BAIRRO BAIRRO, EMP.CIDADE CIDADE_EMITENTE,"),
        QStringLiteral("       EMP.UF UF_EMITENTE, EMP.FONE FONE_EMITENTE, EMP.TIPO_PESSOA TIPO_ENTIDADE_EMITENTE,"),
        QStringLiteral("       F.NOME NOME_FORNECEDOR, A.CIDADE_FORNECEDOR, A.UF_FORNECEDOR, A.PLACA,"),
        QStringLiteral("       MT.NOME NOME_MOTORISTA, MT.CPF CPF_MOTORISTA,"),
        // The quantity with a decimal comma, never in the server's locale.
        QStringLiteral("       CASE WHEN NVL(A.COMPLETAR_TANQUE, 0) = 1 THEN 'COMPLETAR O TANQUE'"),
        QStringLiteral("            ELSE REPLACE(RTRIM(TO_CHAR(A.QUANTIDADE, 'FM999999990.999'), '.'), '.', ',') || ' LITROS'"),
        QStringLiteral("       END QUANTIDADE,"),
        QStringLiteral("       A.COMBUSTIVEL, A.GERENTE,"),
        QStringLiteral("       'CNPJ: ' || ORBEX.FORMATA_CNPJ(EMP.CGC) || ' ' || 'Insc. Estadual: ' ||"),
        QStringLiteral("         ORBEX.FORMATA_RG_INSCRICAO(EMP.INSCRICAO_ESTADUAL) P_CNPJ_INSCRICAO_EMITENTE,"),
        QStringLiteral("       TRIM(EMP.ENDERECO || ', ' || EMP.NUMERO || ' - ' || EMP.BAIRRO || ' - ' || EMP.CIDADE || '/' || EMP.UF)"),
        QStringLiteral("         ENDERECO_EMITENTE,"),
        QStringLiteral("       'Fone: ' || EMP.FONE P_FONE_EMITENTE,"),
        QStringLiteral("       A.CIDADE_FORNECEDOR || '/' || A.UF_FORNECEDOR CIDADE_UF_FORNECEDOR,"),
        QStringLiteral("       MOD(ROW_NUMBER() OVER (ORDER BY A.CODIGO_ORDEM, A.ID_CTE_VIAGEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR,"),
        QStringLiteral("       'CPF: ' || ORBEX.FORMATA_CPF(MT.CPF) DESC_CPF_MOTORISTA,"),
        QStringLiteral("       'Motorista: ' || MT.NOME DESC_NOME_MOTORISTA,"),
        QStringLiteral("       SYSDATE() DATA"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_VIAGEM_ABASTECIMENTO A"),
        QStringLiteral("  JOIN ORBEX_FIS.CTE_VIAGEM VG ON VG.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = VG.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE F ON F.ID_ENTIDADE = A.ID_ENTIDADE_FORNECEDOR"),
        // The trip's first driver: the first driver of its CT-e.
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CTE_MOTORISTA MT ON MT.ID_CTE_MOTORISTA ="),
        QStringLiteral("       (SELECT MIN(M.ID_CTE_MOTORISTA) FROM ORBEX_FIS.CTE_MOTORISTA M"),
        QStringLiteral("          JOIN ORBEX_FIS.CTE C2 ON C2.ID_CTE = M.ID_CTE"),
        QStringLiteral("         WHERE A.ID_CTE_VIAGEM IN (") + edoc::transporte::viagensDoCTe(QStringLiteral("C2")) +
            QStringLiteral("))"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ORBEX_FIS.CTE C"),
        QStringLiteral("                LEFT JOIN ORBEX_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"),
        QStringLiteral("               WHERE C.ID_CTE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 5)"),
        QStringLiteral("                 AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0 AND C.SITUACAO <> 'C'"),
        QStringLiteral("                 AND A.ID_CTE_VIAGEM IN (") + edoc::transporte::viagensDoCTe(QStringLiteral("C")) +
            QStringLiteral("))"),
        QStringLiteral("   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL"),
        QStringLiteral(" ORDER BY A.CODIGO_ORDEM, A.ID_CTE_VIAGEM_ABASTECIMENTO"),
    };

    report::ReportLayout& r = ppRViagemAbastecimento;
    r.name = QStringLiteral("ppRViagemAbastecimento");
    r.title = QStringLiteral("Ordem de Abastecimento");
    r.unit = report::Unit::Millimetre;
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(10, 8, 10, 8);
    // Read after the page size and margins are set, because the right-hand items are placed back
    // from it. A4 is 210 mm wide, less 10 mm on each side, which leaves 190 mm.
    const double largura = r.printableWidth();
    report::Section& ordens = r.addSection(&Q_CTE_Viagem_Abastecimento, QStringLiteral("Q_CTE_Viagem_Abastecimento"));
    ordens.printWhenEmpty = false;
    report::Band& b = ordens.detail;
    b.name = QStringLiteral("ppDetailBand12");
    // This height is what puts two orders on a page: A4's 297 mm less the 8 mm margins at top and
    // bottom leaves 281 mm, and two bands take 280. A band higher than 140.5 mm would leave room
    // for one order.
    b.height = 140;
    b.beforePrint = [this](report::Band::Event& e) { ppDetailBand12BeforePrint(e); };
    // Starts as an empty image; ppRViagemAbastecimentoBeforePrint finds it by this name to give it
    // the logo.
    b.addImage(QImage(), QRectF(0, 2, 28, 20)).named(QStringLiteral("ppImageAbastecimento"));
    b.addField(QStringLiteral("NOME_EMITENTE"), QRectF(32, 2, 110, 6)).bold().size(10);
    b.addField(QStringLiteral("P_CNPJ_INSCRICAO_EMITENTE"), QRectF(32, 9, 110, 4)).size(7);
    b.addField(QStringLiteral("ENDERECO_EMITENTE"), QRectF(32, 13.5, 110, 4)).size(7);
    b.addField(QStringLiteral("P_FONE_EMITENTE"), QRectF(32, 18, 110, 4)).size(7);
    b.addLabel(QStringLiteral("ORDEM DE ABASTECIMENTO"), QRectF(0, 26, largura, 8)).bold().size(13).alignCenter();
    b.addLabel(QStringLiteral("Nº"), QRectF(largura - 50, 2, 8, 6)).size(9);
    b.addField(QStringLiteral("CODIGO_ORDEM"), QRectF(largura - 42, 2, 42, 6), QStringLiteral("0")).bold().size(11);
    b.addLabel(QStringLiteral("Data"), QRectF(largura - 50, 10, 10, 4)).size(7);
    b.addField(QStringLiteral("DATA"), QRectF(largura - 40, 10, 40, 4), QStringLiteral("dd/mm/yyyy")).size(8);
    // One row for each ruled line of the form, with its top in millimetres. The rows are 8 mm
    // apart and 6 mm high, so a new one must keep clear of the driver's line at 90.
    const struct {
        const char* rotulo;
        const char* campo;
        double y;
    } linhas[] = {
        {"Fornecedor", "NOME_FORNECEDOR", 40},
        {"Cidade/UF", "CIDADE_UF_FORNECEDOR", 48},
        {"Placa", "PLACA", 56},
        {"Combustível", "COMBUSTIVEL", 64},
        {"Quantidade", "QUANTIDADE", 72},
        {"Gerente", "GERENTE", 80},
    };
    // The rule is drawn at the foot of the row: "PLACA" starts at 56, its rule lies at 62 and the
    // next row starts at 64. Labels are read as UTF-8 because of their accents, while the field
    // names are plain ASCII.
    for (const auto& l : linhas) {
        b.addLabel(QString::fromUtf8(l.rotulo), QRectF(0, l.y, 30, 6)).size(8).bold();
        b.addField(QString::fromLatin1(l.campo), QRectF(32, l.y, largura - 32, 6)).size(9);
        b.addLine(QLineF(32, l.y + 6, largura, l.y + 6), 0.3);
    }
    b.addField(QStringLiteral("DESC_NOME_MOTORISTA"), QRectF(0, 90, 120, 6)).size(9);
    b.addField(QStringLiteral("DESC_CPF_MOTORISTA"), QRectF(122, 90, largura - 122, 6)).size(9);
    b.addLine(QLineF(10, 116, 80, 116), 0.4);
    b.addLabel(QStringLiteral("Assinatura do Gerente"), QRectF(10, 117, 70, 4)).size(7).alignCenter();
    // Mirrors the manager's signature line: on a width of 190 mm it runs from 110 to 180, against
    // 10 to 80 on the left.
    b.addLine(QLineF(largura - 80, 116, largura - 10, 116), 0.4);
    b.addLabel(QStringLiteral("Assinatura do Motorista"), QRectF(largura - 80, 117, 70, 4)).size(7).alignCenter();
    // Lies 4 mm above the foot of the band and is named so that ppDetailBand12BeforePrint can show
    // or hide it for each order.
    b.addLine(QLineF(0, 136, largura, 136), 0.6).named(QStringLiteral("ppLineDivisao"));
}

// Puts the ids of the selected CT-e under key 5, which the query's WHERE reads, then opens the
// query and prints the report when p_imprimir is true or shows it on screen otherwise. The key is
// emptied first, or CT-e left from an earlier run would bring their orders along.
void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) {
    LimpaClausulaIn(5);
    try {
        db::Query& selecao = selecionarCTe();
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            InsereClausulaIn(5, selecao.FieldByName(QStringLiteral("ID_CTE")).Value());
    } catch (const db::EConnectionLost&) {
        // Passed on instead of being swallowed below, because the query that follows needs the
        // connection.
        throw;
    } catch (const std::exception&) {
        // The orders of the CT-e collected so far are printed.
    }
    // Closed before it is opened, so that the rows are read again with the ids now under key 5.
    Q_CTE_Viagem_Abastecimento.Close();
    Q_CTE_Viagem_Abastecimento.Open();
    // Can be empty even with CT-e selected: cancelled and manual ones are left out, and so are
    // orders that already have an entry note.
    if (Q_CTE_Viagem_Abastecimento.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não foi Encontrado Dados para a Impressão!"), ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // Called here, ahead of the branch, so that both the printed and the previewed report get the
    // logo.
    ppRViagemAbastecimentoBeforePrint();
    if (p_imprimir) {
        imprimirRelatorioPadrao(ppRViagemAbastecimento, QStringLiteral("Abastecimento"));
        return;
    }
    exibirPreview(ppRViagemAbastecimento, true);
}

// Takes the image from the first section's detail band, so the section made in
// criaAbastecimentoViagem has to exist and stay first.
void TF_eDoc::ppRViagemAbastecimentoBeforePrint() {
    carregarLogoRelatorio(
        {ppRViagemAbastecimento.sections.front().detail.findItem(QStringLiteral("ppImageAbastecimento"))},
        logoAbastecimentoCarregado_);
}

// Shows the line on odd rows: row 1 gives 1 and has it, row 2 gives 0 and has none. A last order
// without a pair keeps its line.
void TF_eDoc::ppDetailBand12BeforePrint(report::Band::Event& e) {
    e.item(QStringLiteral("ppLineDivisao")).visible =
        e.context.dataSet->FieldByName(QStringLiteral("PAG_PAR_IMPAR")).AsInteger() == 1;
}
