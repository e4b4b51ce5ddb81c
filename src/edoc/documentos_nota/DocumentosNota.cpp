// "Documentos" of the console and of the layout-printing panel: the duplicates, boletos,
// credit voucher and pending delivery receipts that go with the selected invoices, by
// the remittance type of the boleto settings; the printable check of the selection; and
// "Certificados", the sanitary certificates and transit guides of the selected notes.

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/edoc/U_eDoc.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/outgoing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace {

// The duplicate-printing routines a configuration may name; the module registers none.
bool rotinaDuplicataConhecida(const QString& nome) {
    // The comparison is exact and in capitals, so the caller converts the configured name to upper
    // case first. A name outside this list is reported to the user as an unsupported layout
    // instead of being looked up.
    return nome == u"EX_EDOC_IMPRESSAO_DUPLICATA_SOLMARIS" || nome == u"EX_EDOC_IMPRESSAO_DUPLICATA_TESSIMORA" ||
           nome == u"EX_IMPRESSAO_DUPLICATA_SOLMARIS";
}

void visualizarDocumento(QWidget* dono, report::ReportLayout& relatorio) {
    auto* preview = ui::Create<TF_Preview>(dono);
    struct Libera {
        TF_Preview* p;
        // Freeing in the destructor releases the preview form even when Execute throws.
        ~Libera() { p->Free(); }
    } libera{preview};
    preview->Execute(relatorio);
}

// The titles of the outgoing notes of key 8 as a duplicate statement: the common part
// of the four statements a duplicate routine may be handed.
QStringList duplicatas(const QString& origem, const QString& condicao) {
    // The origin replaces the placeholder in its own line and travels in each row as ORIGEM. The
    // extra condition is glued directly after the closing bracket, so it must begin with a space
    // and AND, or be empty. The joins give one row per title: a note with three instalments yields
    // three rows and a note without titles yields none.
    return {
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,"),
        QStringLiteral("       NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, NS.CODIGO_CLIENTE, '%1' ORIGEM").arg(origem),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 8)") + condicao,
        QStringLiteral(" ORDER BY NS.NOTA_SAIDA, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"),
    };
}

}  // namespace

// Fills the SQL of the queries, lays out the two reports and connects the buttons; no query is
// opened here. It has to run before any of the handlers below, and one time per form, because each
// addSection call adds a section to the report.
void TF_eDoc::criaDocumentosNota() {
    Q_Impressao_Duplicata.Name = QStringLiteral("Q_Impressao_Duplicata");
    Q_Impressao_Duplicata.SQL = duplicatas(QStringLiteral("NOTA"), {});
    Q_Impressao_Duplicata_MetodoC.Name = QStringLiteral("Q_Impressao_Duplicata_MetodoC");
    Q_Impressao_Duplicata_MetodoC.SQL = duplicatas(QStringLiteral("METODO_C"), QStringLiteral(" AND T.DATA_BAIXA IS NULL"));
    Q_Duplicata_Marchant.Name = QStringLiteral("Q_Duplicata_Marchant");
    Q_Duplicata_Marchant.SQL = duplicatas(QStringLiteral("MARCHANT"), {});
    // The shipping list's invoices themselves, one duplicate each, when the titles go to
    // the representatives instead of the clients.
    Q_DuplicataSemTitulo.Name = QStringLiteral("Q_DuplicataSemTitulo");
    // The note's number and total are given the names NUMERO_TITULO and VALOR used by the title
    // statements. No title table is joined, so notes without a receivable are included.
    Q_DuplicataSemTitulo.SQL = {
        QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA NUMERO_TITULO, NS.DATA_EMISSAO, NS.VALOR_TOTAL VALOR,"),
        QStringLiteral("       NS.NOTA_SAIDA, NS.SERIE, NS.CODIGO_CLIENTE, 'SEM_TITULO' ORIGEM"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 8)"),
        QStringLiteral(" ORDER BY NS.NOTA_SAIDA"),
    };
    Q_VerificaMarchant.Name = QStringLiteral("Q_VerificaMarchant");
    // Counts the orders of one shipping list whose representative has commission type 3. One such
    // order is enough for the printing routine to replace the title statement with the invoice
    // statement.
    Q_VerificaMarchant.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
        QStringLiteral("  JOIN ORBEX_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND TC.ID_TIPO_COMISSAO = 3"),
    };
    QVoucher.Name = QStringLiteral("QVoucher");
    // A voucher is offered while VOUCHER_UTILIZADO is zero or null and the return option is "C".
    // The outer join on the entity keeps the voucher when the client is not found, with an empty
    // name. One note can return several rows, one per bulletin.
    QVoucher.SQL = {
        QStringLiteral("SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA_OCORRENCIA, B.VALOR_VOUCHER, E.NOME NOME_CLIENTE,"),
        QStringLiteral("       NF.NUMERO_DOCUMENTO, NF.SERIE, ORBEX.EXTENSO(B.VALOR_VOUCHER) VALOR_EXTENSO"),
        QStringLiteral("  FROM ORBEX_VEN.BOLETIM_OCORRENCIA_DEV B"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"),
        QStringLiteral(" WHERE NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND B.OPCAO_DEVOLUCAO = 'C'"),
        QStringLiteral("   AND NVL(B.VOUCHER_UTILIZADO, 0) = 0"),
        QStringLiteral(" ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV"),
    };
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    // Key 14 must hold the shipping lists before this is opened. It selects clients, not notes:
    // every pending note of a client on those lists appears, including notes of other shipments.
    // The limit is strict, so with CANHOTO_PENDENTE_DIAS at 10 a note must be more than 10 days
    // old, and a null setting counts as 0. With IMPRIME_CANHOTO_PENDENTE null or 0 the company
    // returns no rows and the report is not shown.
    Q_Relatorio.SQL = {
        QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, NS.VALOR_TOTAL, NS.CODIGO_CLIENTE,"),
        QStringLiteral("       E.NOME NOME_CLIENTE, CAST(SYSDATE() AS DATE) - CAST(NS.DATA_EMISSAO AS DATE) DIAS"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral(" WHERE NS.CODIGO_CLIENTE IN (SELECT N2.CODIGO_CLIENTE FROM ORBEX_MAT.NOTA_SAIDA N2"),
        QStringLiteral("         WHERE N2.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 14))"),
        QStringLiteral("   AND NS.NUMERO_CANHOTO IS NULL AND NVL(NS.SITUACAO, ' ') <> 'C'"),
        QStringLiteral("   AND NVL(PV.IMPRIME_CANHOTO_PENDENTE, 0) = 1"),
        QStringLiteral("   AND CAST(NS.DATA_EMISSAO AS DATE) < CAST(SYSDATE() AS DATE) - NVL(PV.CANHOTO_PENDENTE_DIAS, 0)"),
        QStringLiteral(" ORDER BY E.NOME, NS.DATA_EMISSAO, NS.NOTA_SAIDA"),
    };

    // The credit voucher of a return: one per bulletin.
    ppVoucher.title = QStringLiteral("Voucher");
    // The section repeats its detail band for each bulletin. The band is 70 high and the last line
    // ends at 62, which leaves a gap before the next voucher, as no page break is forced between
    // them.
    report::Section& voucher = ppVoucher.addSection(&QVoucher, QStringLiteral("QVoucher"));
    voucher.detail.height = 70;
    voucher.detail.newPageBefore = false;
    // An empty picture holds the place of the logo. It is found again by this name just before the
    // preview, so the name and the lookup must change together.
    voucher.detail.addImage(QImage(), {0, 0, 40, 18}).named(QStringLiteral("ppImage1"));
    voucher.detail.addLabel(QStringLiteral("VOUCHER DE CRÉDITO"), {45, 2, 100, 8}).bold().size(14);
    voucher.detail.addLabel(QStringLiteral("Boletim"), {0, 24, 30, 6});
    voucher.detail.addField(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), {30, 24, 40, 6}, QStringLiteral("0")).bold();
    voucher.detail.addLabel(QStringLiteral("Data"), {80, 24, 20, 6});
    voucher.detail.addField(QStringLiteral("DATA_OCORRENCIA"), {100, 24, 40, 6}, QStringLiteral("dd/mm/yyyy"));
    voucher.detail.addLabel(QStringLiteral("Cliente"), {0, 32, 30, 6});
    voucher.detail.addField(QStringLiteral("NOME_CLIENTE"), {30, 32, 160, 6});
    voucher.detail.addLabel(QStringLiteral("Nota"), {0, 40, 30, 6});
    voucher.detail.addField(QStringLiteral("NUMERO_DOCUMENTO"), {30, 40, 40, 6}, QStringLiteral("0"));
    voucher.detail.addLabel(QStringLiteral("Valor"), {0, 48, 30, 6});
    voucher.detail.addField(QStringLiteral("VALOR_VOUCHER"), {30, 48, 40, 6}, QStringLiteral("#,##0.00")).bold();
    // The amount in words can outgrow one line, so this field is allowed to wrap.
    voucher.detail.addField(QStringLiteral("VALOR_EXTENSO"), {0, 56, 190, 6}).wrap();

    // The delivery receipts still pending.
    ppRelatorio.title = QStringLiteral("Canhotos Pendentes");
    ppRelatorio.pageHeader.height = 24;
    ppRelatorio.pageHeader.addImage(QImage(), {0, 0, 40, 18}).named(QStringLiteral("ppImage1"));
    ppRelatorio.pageHeader.addLabel(QStringLiteral("Relação de Canhotos Pendentes"), {45, 2, 140, 8}).bold().size(12);
    ppRelatorio.pageHeader.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), {150, 12, 40, 5}).alignRight();
    report::Section& pendentes = ppRelatorio.addSection(&Q_Relatorio, QStringLiteral("Q_Relatorio"));
    pendentes.columnHeader.height = 6;
    // The heading and the value of a column share one left edge and one width, which keeps them
    // aligned. Each column starts 2 after the previous one ends: 0 to 80, then 82 to 104, and so
    // on to 190. A change of one width means moving the columns after it.
    const struct {
        const char* titulo;
        const char* campo;
        double esquerda;
        double largura;
        const char* formato;
    } colunas[] = {{"Cliente", "NOME_CLIENTE", 0, 80, ""},     {"Nota", "NOTA_SAIDA", 82, 22, "0"},
                   {"Série", "SERIE", 106, 12, ""},            {"Emissão", "DATA_EMISSAO", 120, 22, "dd/mm/yyyy"},
                   {"Valor", "VALOR_TOTAL", 144, 28, "#,##0.00"}, {"Dias", "DIAS", 174, 16, "0"}};
    pendentes.detail.height = 5;
    for (const auto& c : colunas) {
        // The titles contain accented letters and are decoded as UTF-8; the field names and
        // formats are plain ASCII, for which Latin-1 is enough.
        pendentes.columnHeader.addLabel(QString::fromUtf8(c.titulo), {c.esquerda, 0, c.largura, 5}).bold();
        pendentes.detail.addField(QString::fromLatin1(c.campo), {c.esquerda, 0, c.largura, 5}, QString::fromLatin1(c.formato));
    }

    btnDocumentos->OnClick = [this](ui::TObject* s) { btnDocumentosClick(s); };
    btnDocumentosNota->OnClick = [this](ui::TObject* s) { btnDocumentosClick(s); };
    BtnCertificados->OnClick = [this](ui::TObject* s) { BtnCertificadosClick(s); };
}

// Returns normally when the selection has at least one note and none is refused; otherwise it
// warns and aborts, so callers need no result to test. It walks the caller's dataset itself and
// therefore moves its cursor.
void TF_eDoc::verificaSelecaoAutorizada(db::DataSet& notas) {
    QStringList recusadas;
    int linhas = 0;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        ++linhas;
        const QString situacao = notas.FieldByName(QStringLiteral("SITUACAO")).AsString();
        const bool digitacao = situacao == u"D" || situacao == u"P";
        // Situation "A" passes. "D" and "P" pass when FORMA_EMISSAO is not 1, so "D" with 1 is
        // refused and "D" with 2 is accepted. Any other situation is refused whatever the form of
        // issue. Refused numbers are collected so that one message names them all.
        if (situacao != u"A" && (!digitacao || notas.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1))
            recusadas << notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    }
    if (!recusadas.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ") + recusadas.join(u',') +
                           QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou "
                                          "Emitidas em Contingência! "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
}

// Looks at the notes under key 9, so that key must be filled first. A null DATA_BAIXA marks an
// open title. The count is zero when all the titles are settled and also when the notes have no
// titles, and both give true.
bool TF_eDoc::semTituloAbertoNotas() {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" WHERE RT.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 9)"),
        QStringLiteral("   AND T.DATA_BAIXA IS NULL"),
    };
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() == 0;
}

void TF_eDoc::ppRelatorioBeforePrint() {
    report::Item* logo = ppRelatorio.pageHeader.findItem(QStringLiteral("ppImage1"));
    if (logo == nullptr || !logo->visible || logoRelatorioCarregado_) return;
    // The flag is set before the logo is fetched, so the fetch is attempted once per form and
    // later previews reuse the picture. An absent or hidden item leaves the flag unset.
    logoRelatorioCarregado_ = true;
    logo->image = LogotipoEmpresa();
}

void TF_eDoc::ppVoucherBeforePrint() {
    // The logo sits in the detail band here, not in a page header, so the lookup goes through the
    // first section. That section must already have been added, because front() on an empty list
    // is undefined.
    report::Item* logo = ppVoucher.sections.front().detail.findItem(QStringLiteral("ppImage1"));
    if (logo == nullptr || !logo->visible || logoVoucherCarregado_) return;
    logoVoucherCarregado_ = true;
    logo->image = LogotipoEmpresa();
}

// Types "PM" and "PA" go to the boleto generation alone and "SM" to the full run of documents.
// With any other type the click does nothing and shows no message.
void TF_eDoc::btnDocumentosClick(ui::TObject*) {
    const QString tipo = tipoRemessaBoleto();
    if (tipo == u"PM" || tipo == u"PA")
        gerarBoletosPlugBoleto();
    else if (tipo == u"SM")
        imprimirDocumentosNotas();
}

void TF_eDoc::imprimirDocumentosNotas() {
    // 3. The console's action buttons, or the layout-printing panel's where the plant
    // prints on stored layouts.
    const bool painelImpressao = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    // The choice of panel is captured by value, so the controls enabled at the end are the same
    // ones that were disabled at the start.
    const auto habilitar = [this, painelImpressao](bool sim) {
        if (painelImpressao)
            habilitaControlesImpressao(sim, false);
        else
            habilitaBotoes(sim, false);
    };
    habilitar(false);
    // The destructor enables the controls again on every way out: the early return for CT-e, an
    // abort, an exception or the normal end. It is declared after the controls are disabled and
    // outlives all the steps below.
    struct Reabilita {
        std::function<void(bool)> f;
        ~Reabilita() { f(true); }
    } reabilita{habilitar};

    // 3.1
    if (contextoCTe() || (TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe)) {
        // The CT-e documents dialog over the selected CT-e, then the freight letters'
        // incoming invoices.
        documentosCTe();
        return;
    }

    // Starts as null because the form is not created until step 5. The guard keeps a reference to
    // this pointer, not a copy, so it frees the form if it exists by then and skips it if the run
    // stopped earlier.
    TF_eDocImpressaoBoleto* formulario = nullptr;
    struct Encerra {
        TF_eDocImpressaoBoleto*& formulario;
        ~Encerra() {
            // 10.
            try {
                // The three keys are work lists of this run and are emptied however it ends.
                // Failures are caught inside the destructor because an exception leaving it, above
                // all while another is in flight, would end the program.
                LimpaClausulaIn(7);
                LimpaClausulaIn(8);
                LimpaClausulaIn(9);
            } catch (const std::exception&) {
                // The run's own failure is the one reported.
            }
            if (formulario != nullptr) {
                formulario->Free();
                // The global pointer is cleared only when it still refers to this run's form, so a
                // form put there meanwhile is not lost.
                if (F_eDocImpressaoBoleto == formulario) F_eDocImpressaoBoleto = nullptr;
            }
        }
    };
    try {
        // The guard is inside the try block, so the form is freed and the keys are emptied before
        // the abort handler runs, and before the pending receipts are read. Exceptions other than
        // an abort clean up the same way and then reach the caller.
        Encerra encerra{formulario};
        // 2.
        LimpaClausulaIn(7);
        db::Query& notas = selecionarNFe();
        for (notas.First(); !notas.Eof(); notas.Next())
            InsereClausulaIn(7, notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
        // Reopened after key 7 has received the new selection. The first row alone supplies the
        // company and, below, the values that choose the duplicate statement for the whole run.
        Q_Documentos_Financeiros.Close();
        Q_Documentos_Financeiros.Open();
        Q_Documentos_Financeiros.First();
        const double empresa = Q_Documentos_Financeiros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
        // 3.
        const QString ramo = RamoAtividadeEmpresa(empresa);
        // Outside the branches FRIG and SOAP the plain title statement is used. Within them,
        // MARCHANT 0 with DISTRIBUIR other than "C" takes the METODO_C statement, which lists open
        // titles; MARCHANT 5, or DISTRIBUIR "C", takes the MARCHANT one.
        if (ramo != u"FRIG" && ramo != u"SOAP") {
            sql_impressao_duplicata = Q_Impressao_Duplicata.SQL.join(u'\n');
        } else if (Q_Documentos_Financeiros.FieldByName(QStringLiteral("MARCHANT")).AsFloat() <= 0 &&
                   Q_Documentos_Financeiros.FieldByName(QStringLiteral("DISTRIBUIR")).AsString() != u"C") {
            sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC.SQL.join(u'\n');
            Q_VerificaMarchant.Close();
            Q_VerificaMarchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
                .SetValue(Q_Documentos_Financeiros.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
            Q_VerificaMarchant.Open();
            // Replaces the statement chosen just above when the shipping list has an order of that
            // commission type, so the order of these two assignments must be kept.
            if (Q_VerificaMarchant.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0)
                sql_impressao_duplicata = Q_DuplicataSemTitulo.SQL.join(u'\n');
        } else {
            sql_impressao_duplicata = Q_Duplicata_Marchant.SQL.join(u'\n');
        }
        // 4.
        LimpaClausulaIn(8);
        LimpaClausulaIn(9);
        bool duplicatas = false;
        bool boletos = false;
        for (Q_Documentos_Financeiros.First(); !Q_Documentos_Financeiros.Eof(); Q_Documentos_Financeiros.Next()) {
            const bool duplicata = Q_Documentos_Financeiros.FieldByName(QStringLiteral("DUPLICATA")).AsString() == u"S";
            InsereClausulaIn(duplicata ? 8 : 9,
                             Q_Documentos_Financeiros.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
            (duplicata ? duplicatas : boletos) = true;
        }
        // 5.
        formulario = ui::Create<TF_eDocImpressaoBoleto>(nullptr);
        // The global pointer is set as soon as the form exists, ahead of the steps that use it;
        // the guard above undoes both.
        F_eDocImpressaoBoleto = formulario;
        formulario->Empresa = empresa;
        formulario->SetEnviaBoletoApenasSeNaoExistir(0);
        // 6.
        if (duplicatas) {
            // The trimmed spelling is kept for the message, while the upper-case copy is used for
            // comparing. An empty setting matches no branch, so no duplicate is printed and the
            // run goes on.
            const QString configurado = BuscaConfiguracao(QStringLiteral("imprime_duplicata")).toString().trimmed();
            const QString rotina = configurado.toUpper();
            if (rotina == u"PADRAO") {
                // The form's query is run afresh after key 8 has been filled, and an empty result
                // opens no preview.
                formulario->Q_Duplicata.Close();
                formulario->Q_Duplicata.Open();
                if (!formulario->Q_Duplicata.IsEmpty()) visualizarDocumento(this, formulario->ppRpDuplicata);
            } else if (rotinaDuplicataConhecida(rotina)) {
                ExecutaImpressaoPorNome<void(TF_eDoc*)>(
                    rotina, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), this);
            } else if (!rotina.isEmpty()) {
                ui::MessageDlg(QStringLiteral("Layout de Duplicata (") + configurado +
                                   QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do "
                                                  "sistema."),
                               ui::MsgDlgType::Warning, ui::mbOK);
                // An unsupported name ends the run here: boletos, voucher and pending receipts are
                // not reached.
                db::Abort();
            }
        }
        // 7.
        db::Query& selecao = selecionarNFe();
        // Throws on an empty or refused selection, so the boletos, the voucher and the pending
        // receipts need a selection that passed.
        verificaSelecaoAutorizada(selecao);
        // 8.
        if (boletos) {
            // The warning does not abort, so the voucher is still offered when there is nothing
            // open to bill. Boletos are generated when a title is open and boletosHomologados
            // agrees.
            if (semTituloAbertoNotas())
                ui::MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser "
                                              "feito direto no programa de Títulos a Receber."),
                               ui::MsgDlgType::Warning, ui::mbOK);
            else if (boletosHomologados())
                formulario->GerenciarGeracaoBoleto(opVisualizar, true, false);
        }
        // 9.
        QVoucher.Close();
        QVoucher.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
        QVoucher.Open();
        if (!QVoucher.IsEmpty()) {
            // The logo has to be in the layout before the preview draws it.
            ppVoucherBeforePrint();
            visualizarDocumento(this, ppVoucher);
        }
    } catch (const db::EAbort&) {
        // The user has already been told the reason, so the run ends quietly, and the pending
        // receipts are left out.
        return;
    }
    // 11.
    try {
        // This query reads key 14, so it is not affected by the guard having emptied keys 7, 8 and
        // 9 by now.
        Q_Relatorio.Close();
        Q_Relatorio.Open();
        if (!Q_Relatorio.IsEmpty()) {
            ppRelatorioBeforePrint();
            visualizarDocumento(this, ppRelatorio);
        }
    } catch (const std::exception&) {
        // The pending receipts are a reminder: the documents are already out.
    }
}

// Checks the whole selection first, so no dialog opens if one note is refused, and then shows one
// modal dialog per note in turn.
void TF_eDoc::BtnCertificadosClick(ui::TObject*) {
    db::Query& notas = selecionarNFe();
    verificaSelecaoAutorizada(notas);
    for (notas.First(); !notas.Eof(); notas.Next()) {
        auto* dialogo = ui::Create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nullptr);
        F_Rel_Nota_Avulsa_Certificado_Inspecao = dialogo;
        // Frees the dialog at the end of each pass, or when ShowModal throws, and clears the
        // global pointer, so each note gets a new dialog with no state from the one before.
        struct Libera {
            TF_Rel_Nota_Avulsa_Certificado_Inspecao* d;
            ~Libera() {
                d->Free();
                F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
            }
        } libera{dialogo};
        // The dialog receives the address of the selection itself, standing on the current note,
        // and not a copy of the row. The loop continues from wherever that cursor is when the
        // dialog closes, so the dialog must leave it in place.
        dialogo->notaSelecionada = &notas;
        dialogo->ShowModal();
    }
}
