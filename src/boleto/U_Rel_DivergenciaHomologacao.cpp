/*
 * Builds and previews the list of settings that changed since a boleto configuration was
 * homologated. The constructor sets the query's text and draws the layout once, with the layout's
 * fields bound to that query. Each print reopens the query, fills the named items that the layout
 * left blank, and hands the layout to a preview window. The rows come from the divergence table
 * that the homologation check fills, so the check has to run first. The query holds data only
 * while the preview runs.
 */
#include "src/boleto/U_Rel_DivergenciaHomologacao.h"

#include "platform/data/Database.h"
#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"

TF_Rel_DivergenciaHomologacao* F_Rel_DivergenciaHomologacao = nullptr;

// The query is only described here and stays closed until Pr_ImprimeDivergenciaHomologacao opens
// it, so creating the form reads no divergences.
TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Rel_DivergenciaHomologacao")), Q_DivergenciaHomologacaoBoleto(db::Data_Base()) {
    SetCaption(QStringLiteral("Divergências Homologação Boleto"));
    // The joins are inner joins, so a divergence appears only if its account, species, title,
    // company, agency and bank all exist. NVL keeps a missing digit or name from turning the whole
    // concatenated description null. Company 3 is shown as "(03)" followed by its name. Rows come
    // in alphabetical order of the changed field, not in the order of the key.
    Q_DivergenciaHomologacaoBoleto.SQL = {
        QStringLiteral("SELECT D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO, D.SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("       CC.NUMERO_CONTA || '-' || NVL(CC.DIGITO, '') || ' - ' || NVL(CC.NOME, '') CONTA_DESCRICAO,"),
        QStringLiteral("       EC.ID_ESPECIE_COBRANCA || ' - ' || NVL(EC.DESCRICAO, '') ESPECIE_COBRANCA_DESCRICAO,"),
        QStringLiteral("       '(' || LPAD(E.CODIGO_EMPRESA::text, 2, '0') || ')' || E.RAZAO_SOCIAL RAZAO_SOCIAL,"),
        QStringLiteral("       A.NUMERO_AGENCIA || ' - ' || NVL(A.NOME, '') AGENCIA_DESCRICAO,"),
        QStringLiteral("       T.CODIGO_BANCO || ' - ' || B.NOME BANCO_DESCRICAO"),
        QStringLiteral("  FROM ORBEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D"),
        QStringLiteral("  JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"),
        QStringLiteral(" ORDER BY D.CAMPO_ALTERADO"),
    };
    MontaRelatorio();
}

void TF_Rel_DivergenciaHomologacao::MontaRelatorio() {
    report::ReportLayout& r = ppR_DivergenciaHomologacao;
    r.title = QStringLiteral("Divergências Homologação Boleto");
    r.page.size = QPageSize::Letter;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    const double largura = r.printableWidth();
    // The layout keeps using this pointer after the method ends; that works because the query and
    // the layout are members of the same form.
    db::DataSet* d = &Q_DivergenciaHomologacaoBoleto;

    report::Band& cab = r.pageHeader;
    cab.height = 50;
    // The image and the title start empty and are found again by name at print time, so these
    // names must match the ones passed to findItem.
    cab.addImage(QImage(), QRectF(0, 0, 40, 14)).named(QStringLiteral("imgLogo"));
    cab.addLabel(QString(), QRectF(45, 2, largura - 45, 9)).named(QStringLiteral("lblTitulo")).bold().size(14).alignCenter();
    cab.addLine(QLineF(0, 16, largura, 16));
    // The labels hold accented letters and are read as UTF-8, while the column names are plain
    // ASCII. Each column name must match an alias of the query.
    const struct {
        const char* rotulo;
        const char* campo;
    } linhas[] = {{"Empresa:", "RAZAO_SOCIAL"},
                  {"Banco:", "BANCO_DESCRICAO"},
                  {"Agência:", "AGENCIA_DESCRICAO"},
                  {"Conta Corrente:", "CONTA_DESCRICAO"},
                  {"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO"}};
    // Five rows of height 5 run from 18 to 43, just above the rule at 44. A sixth row would reach
    // 48 and overlap both the rule and the column headings, so the band and everything below would
    // have to move with it.
    double y = 18;
    for (const auto& l : linhas) {
        cab.addLabel(QString::fromUtf8(l.rotulo), QRectF(0, y, 32, 5)).bold();
        // These fields sit in the page header, outside the section, and so name their dataset
        // themselves. One check registers all its rows for the same title, account and species, so
        // the header values do not depend on which row is current.
        cab.addField(QString::fromLatin1(l.campo), QRectF(33, y, largura - 33, 5)).from(d);
        y += 5;
    }
    cab.addLine(QLineF(0, 44, largura, 44));
    cab.addLabel(QStringLiteral("Campo Alterado"), QRectF(0, 45, 60, 5)).bold();
    cab.addLabel(QStringLiteral("Valor Antigo"), QRectF(62, 45, 64, 5)).bold();
    cab.addLabel(QStringLiteral("Valor Novo"), QRectF(128, 45, largura - 128, 5)).bold();

    report::Section& s = r.addSection(d, QStringLiteral("Divergencias"));
    // The three fields repeat the horizontal positions of the headings (0, 62 and 128), so a
    // column has to be moved in both places. Long values, such as a whole observation text, wrap
    // inside their own column.
    s.detail.height = 6;
    s.detail.addField(QStringLiteral("CAMPO_ALTERADO"), QRectF(0, 0.5, 60, 5)).wrap();
    s.detail.addField(QStringLiteral("VALOR_ANTIGO"), QRectF(62, 0.5, 64, 5)).wrap();
    s.detail.addField(QStringLiteral("VALOR_NOVO"), QRectF(128, 0.5, largura - 128, 5)).wrap();

    report::Band& rod = r.pageFooter;
    rod.height = 10;
    rod.addLine(QLineF(0, 1, largura, 1));
    rod.addLabel(QStringLiteral("TALVENOR Software"), QRectF(0, 2, 40, 5)).size(7);
    rod.addLabel(QStringLiteral("Usuário:"), QRectF(45, 2, 15, 5)).size(7);
    rod.addLabel(QString(), QRectF(60, 2, 40, 5)).named(QStringLiteral("lblUsuario")).size(7);
    rod.addLabel(QStringLiteral("Emissão:"), QRectF(105, 2, 15, 5)).size(7);
    rod.addSystem(QStringLiteral("{DATETIME}"), QRectF(120, 2, 40, 5)).size(7);
    rod.addSystem(QStringLiteral("Página {PAGE}"), QRectF(largura - 30, 2, 30, 5)).size(7).alignRight();
}

void TF_Rel_DivergenciaHomologacao::ppR_DivergenciaHomologacaoBeforePrint() {
    report::Item* logo = ppR_DivergenciaHomologacao.pageHeader.findItem(QStringLiteral("imgLogo"));
    // The flag is set before the load, so the logo is requested at most once per form, even when
    // it comes back empty or the load fails.
    if (logo == nullptr || !logo->visible || logoCarregado_) return;
    logoCarregado_ = true;
    // A company without a logo, or one that cannot be read, gets the report without it.
    logo->image = LogotipoEmpresa();
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
    // Closing first forces a fresh read, so a second print shows the rows of the latest check and
    // not those of the previous one.
    Q_DivergenciaHomologacaoBoleto.Close();
    Q_DivergenciaHomologacaoBoleto.Open();
    if (report::Item* usuario = ppR_DivergenciaHomologacao.pageFooter.findItem(QStringLiteral("lblUsuario")))
        usuario->text = UsuarioBanco();
    if (report::Item* titulo = ppR_DivergenciaHomologacao.pageHeader.findItem(QStringLiteral("lblTitulo")))
        titulo->text = QStringLiteral("Divergências Homologação Boleto");
    ppR_DivergenciaHomologacaoBeforePrint();
    auto* preview = ui::Create<TF_Preview>(this);
    // The second function is the clean-up and also runs when the preview fails. It frees the
    // preview before closing the query whose rows the layout shows.
    forms::ExecutaEDepois([&] { preview->Execute(ppR_DivergenciaHomologacao); },
                          [&] {
                              preview->Free();
                              Q_DivergenciaHomologacaoBoleto.Close();
                          });
}
