// Document models and their printing dialog on fixture models, headless with the
// scripted seam. The word-processor merge runs on ODT and DOCX templates written by
// the test; printing converts with the real headless LibreOffice (one run per print)
// and sends to a fake lp, watched through a fake lpstat, both first on the PATH.
//
//   report     a report model with a date, a text with its search and a list: the
//              controls built, the description shown, three list rows under the key,
//              the date reaching the query, the page as previewed
//   refusals   a ReportBuilder template in MODELO; an unreadable model stops the output
//   read-only  a model whose SQL writes is refused by the server
//   windowless a print whose parameters name one the model lacks
//   merge      ODT and DOCX: placeholders split over runs, three times, null; copies
//   print      the job waited for by its own id; the wait giving up after the limit
//   details    a detail query refreshed after its master scrolls

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <zip.h>

#include "platform/data/Database.h"
#include "platform/data/Params.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/WordProcessor.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/documentos/MesclaDocumento.h"
#include "src/edoc/documentos/ModeloDocumento.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/documentos/U_ImprimeDocumento.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// A zip written entry by entry (the first one stored, as ODT's "mimetype" must be).
void escreveZip(const QString& caminho, const std::vector<std::pair<const char*, QByteArray>>& partes) {
    // ZIP_TRUNCATE starts the archive empty even when the path already holds one. The ASSERT
    // macros need a function returning void, so the helper hands nothing back, and a failed one
    // ends this helper, not its caller.
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    for (size_t i = 0; i < partes.size(); ++i) {
        // The last argument, 0, leaves the buffer with the caller: libzip reads the bytes only
        // when zip_close writes the archive. partes must therefore stay alive and unchanged until
        // then, which the reference parameter gives for the length of the call.
        zip_source_t* s = zip_source_buffer(z, partes[i].second.constData(), static_cast<zip_uint64_t>(partes[i].second.size()), 0);
        const zip_int64_t indice = zip_file_add(z, partes[i].first, s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(indice, 0);
        // libzip deflates entries by default, so only index 0 is switched to plain storage.
        // Callers must pass "mimetype" first for an ODT; for a DOCX the order has no such meaning.
        if (i == 0) zip_set_file_compression(z, static_cast<zip_uint64_t>(indice), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// unzip -p writes the bare entry to standard output, so nothing is unpacked on disk. A missing
// entry, or a run longer than 30 seconds, shows up as empty or partial bytes and fails in the
// caller's text comparison.
QByteArray parteZip(const QString& caminho, const char* parte) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), caminho, QString::fromLatin1(parte)});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// The name split over three runs, the number three times, the note (null) once.
QByteArray odt() {
    QByteArray arquivo;
    // In the first paragraph the text reads NO, ME_ and CLIENTE across a span, so a search in the
    // raw XML would not find NOME_CLIENTE. One of the three numbers is in lower case, to show that
    // case is ignored, and DESCONHECIDO matches no column, to show that it stays in the output as
    // typed.
    const QByteArray content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\"><office:body><office:text>"
        "<text:p>Termo de &lt;&lt;NO<text:span>ME_</text:span>CLIENTE&gt;&gt; &amp; cia</text:p>"
        "<text:p>Romaneio &lt;&lt;ROMANEIO&gt;&gt;, &lt;&lt;romaneio&gt;&gt; e &lt;&lt;ROMANEIO&gt;&gt;.</text:p>"
        "<text:p>Obs: [&lt;&lt;OBSERVACAO&gt;&gt;] &lt;&lt;DESCONHECIDO&gt;&gt;</text:p>"
        "</office:text></office:body></office:document-content>";
    // The manifest names the package root with the ODT media type and its single content part;
    // there are no styles or metadata parts.
    const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/></manifest:manifest>";
    // The folder goes away when the function returns, so the bytes are read back before that. The
    // file object is declared after the folder and is therefore closed first.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("t.odt"));
    escreveZip(caminho, {{"mimetype", "application/vnd.oasis.opendocument.text"},
                         {"META-INF/manifest.xml", manifest},
                         {"content.xml", content}});
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Builds the smallest DOCX package used here: the content types, the relationship that points to
// the main part, and the document itself. As in odt(), the caller gets bytes ready for the MODELO
// column and no file remains.
QByteArray docx() {
    const QByteArray tipos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>";
    // Here NOME and _CLIENTE sit in two runs, the second one bold, so the merge has to join text
    // across a change of formatting. The first text carries xml:space="preserve" and the second
    // does not.
    const QByteArray documento =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
        "<w:p><w:r><w:t xml:space=\"preserve\">Termo de &lt;&lt;NOME</w:t></w:r><w:r><w:rPr><w:b/></w:rPr>"
        "<w:t>_CLIENTE&gt;&gt; &amp; cia</w:t></w:r></w:p>"
        "<w:p><w:r><w:t xml:space=\"preserve\">Romaneio &lt;&lt;ROMANEIO&gt;&gt;, &lt;&lt;ROMANEIO&gt;&gt; e "
        "&lt;&lt;ROMANEIO&gt;&gt;.</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Obs: [&lt;&lt;OBSERVACAO&gt;&gt;]</w:t></w:r></w:p></w:body></w:document>";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("t.docx"));
    escreveZip(caminho, {{"[Content_Types].xml", tipos}, {"_rels/.rels", rels}, {"word/document.xml", documento}});
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Removes the tags and nothing else. Paragraphs therefore run together ("cia" followed by
// "Romaneio" reads "ciaRomaneio") and entities stay escaped, which is why the expected strings
// hold &lt;Sul&gt; and not <Sul>.
QString texto(const QString& caminho, const char* parte) {
    QString t = QString::fromUtf8(parteZip(caminho, parte));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return t;
}

// The "-" sends the text to standard output. simplified() turns line breaks and repeated blanks
// into single spaces, so a sentence is found even where the page wraps it.
QString textoPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Fake lp and lpstat: lp records its arguments and answers a job id; lpstat lists the
// job while the file "fila" holds it.
class FilaFalsa {
public:
    // The fake folder goes in front of the old PATH, not in its place: lp and lpstat are found
    // here first, while unzip, pdftotext and LibreOffice are still found further along. Child
    // processes inherit the variable, so the object must exist before the code under test starts
    // them.
    FilaFalsa() {
        pathAntes_ = qgetenv("PATH");
        qputenv("PATH", bin_.path().toUtf8() + ':' + pathAntes_);
        // One argument is written per line, so a path with spaces stays one entry. The file is
        // appended to, so the arguments of successive calls follow one another. Each call answers
        // the same id, Fila-42, and the parentheses are escaped because the shell would otherwise
        // parse them.
        script(QStringLiteral("lp"), QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '%1'\n"
                                                    "echo request id is Fila-42 \\(1 file\\(s\\)\\)\n")
                                         .arg(bin_.filePath(QStringLiteral("args"))));
        // Each question is logged as a single line, all its arguments joined by spaces. When
        // "fila" does not exist cat prints nothing, which stands for an empty queue.
        script(QStringLiteral("lpstat"), QStringLiteral("echo \"$@\" >> '%1'\ncat '%2' 2>/dev/null\n")
                                             .arg(bin_.filePath(QStringLiteral("lpstat-args")), bin_.filePath(QStringLiteral("fila"))));
    }
    // Restores PATH before the members are destroyed, so the variable no longer names the folder
    // by the time it is deleted.
    ~FilaFalsa() { qputenv("PATH", pathAntes_); }
    // Replaces the whole queue with this one line. The job stays listed until another line takes
    // its place, so a wait for it can only run into its limit.
    void trabalhoNaFila(const QString& linha) {
        QFile f(bin_.filePath(QStringLiteral("fila")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(linha.toUtf8() + '\n');
    }
    // A flat list over all the calls so far: two printed files give two runs of options one after
    // the other. Empty arguments would be lost, since ler() skips empty lines.
    QStringList argumentosLp() const { return ler(QStringLiteral("args")); }
    QStringList perguntasLpstat() const { return ler(QStringLiteral("lpstat-args")); }

private:
    void script(const QString& nome, const QString& corpo) {
        QFile f(bin_.filePath(nome));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The temporary stream flushes when the statement ends, so the text has reached the file
        // before close() is called.
        QTextStream(&f) << "#!/bin/sh\n" << corpo;
        f.close();
        // Without the execute bit the search along PATH would pass over the script and reach a
        // real lp or lpstat.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A file that was not written gives an empty list, so "the command did not run" reads the same
    // as "no lines".
    QStringList ler(const QString& nome) const {
        QFile f(bin_.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir bin_;
    QByteArray pathAntes_;
};

// Gives each test its own database, a session on it, scripted windows and a fresh dialog. The
// helpers below only insert rows; a test then types the model's code into the dialog or calls its
// windowless entry points, and looks at the messages, the windows shown and the files handed to
// the opener.
class ImprimeDocumento : public ::testing::Test {
protected:
    void SetUp() override {
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        // Folder 10 is the one modelo() files its models under. The single user row also serves as
        // the witness in SqlDoModeloNaoAlteraDados, which counts it after an attempted delete.
        base.exec(QStringLiteral(
            "insert into orbex.grupo_documento values (1, 'Expedição');"
            "insert into orbex.grupo_documento_pasta values (10, 1, 'Termos');"
            "insert into orbex.grupo_documento_usuario values (1, 'OPERADOR');"));
        // Keeps the paths instead of starting a desktop program. Returning true tells the caller
        // that the file was opened.
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
        dialogo = ui::Create<TF_ImprimeDocumento>(nullptr);
        F_ImprimeDocumento = dialogo;
    }
    // The globals are cleared after their objects are freed, and the opener is reset because its
    // lambda holds a pointer to this fixture. The wait limit outlives a test too: the printing
    // test cuts it to 1200 ms, so it goes back to 120000 here.
    void TearDown() override {
        dialogo->Free();
        F_ImprimeDocumento = nullptr;
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
        setAbridorArquivos({});
        documentos::setPrazoEsperaImpressaoMs(120000);
    }

    // tipo and conteudo go together: "R" with a report layout in MODELO, "D" with the bytes of an
    // ODT or DOCX. For "D", arquivo supplies the name and extension of the merged files, so
    // "termo.odt" gives termo0.odt, termo1.odt.
    void modelo(int id, const QString& tipo, const QString& arquivo, const QByteArray& conteudo) {
        base.insert(QStringLiteral("orbex.modelo_documento"), {{"ID_MODELO_DOCUMENTO", id},
                                                                {"DESCRICAO", QStringLiteral("Modelo %1").arg(id)},
                                                                {"TIPO", tipo},
                                                                {"NOME_ARQUIVO", arquivo},
                                                                {"MODELO", conteudo},
                                                                {"ID_GRUPO_DOCUMENTO_PASTA", 10}});
    }
    // pesquisa is 1 for a query that feeds a parameter's search and 0 for one that feeds the
    // output. master is the id of another consulta() row of the same model, or null when the query
    // stands alone.
    void consulta(int id, int modelo, const QString& nome, const QString& sql, int pesquisa = 0, QVariant master = {}) {
        base.insert(QStringLiteral("orbex.modelo_documento_query"), {{"ID_MODELO_DOCUMENTO_QUERY", id},
                                                                      {"ID_MODELO_DOCUMENTO", modelo},
                                                                      {"NOME", nome},
                                                                      {"COMANDO_SQL", sql},
                                                                      {"PESQUISA", pesquisa},
                                                                      {"ID_QUERY_MASTER", master}});
    }
    // The label is the name in lower case. consultaPesquisa is the id of a query made with
    // pesquisa 1 and goes with pesquisa 1 here as well. With interno 1 the dialog builds no
    // control for the parameter.
    void parametro(int id, int modelo, const QString& nome, const QString& tipo, int ordem, int tamanho = 120,
                   QVariant padrao = {}, int pesquisa = 0, QVariant consultaPesquisa = {}, int interno = 0) {
        base.insert(QStringLiteral("orbex.modelo_documento_parametro"),
                    {{"ID_MODELO_DOCUMENTO_PARAMETRO", id}, {"ID_MODELO_DOCUMENTO", modelo}, {"NOME", nome},
                     {"LABEL", nome.toLower()}, {"TIPO", tipo}, {"TAMANHO", tamanho}, {"ORDEM", ordem},
                     {"VALOR_DEFAULT", padrao}, {"PESQUISA_DESCRICAO", pesquisa},
                     {"ID_MODELO_DOCUMENTO_QUERY", consultaPesquisa}, {"PARAMETRO_INTERNO", interno}});
    }
    // A word-processor model whose main query gives two rows: one without observation.
    void modeloTexto(int id, const QString& arquivo, const QByteArray& conteudo) {
        // The ids derive from the model's: model 4 gets query 40 and parameter 40, so several
        // models can live in one test without clashing.
        modelo(id, QStringLiteral("D"), arquivo, conteudo);
        // The rows come from the list itself, stored in CLAUSULA_IN under key 1, the ORDEM of the
        // parameter below. The CASE has no ELSE, so 7001 has an observation and 7002 a null one.
        // ORDER BY fixes which row becomes document 0, whatever order the list was given in. The
        // client's name has < and > to test the escaping.
        consulta(id * 10, id, QStringLiteral("TERMO"),
                 QStringLiteral("SELECT 'Frigorífico <Sul>' NOME_CLIENTE, C.CARACTER ROMANEIO,"
                                " CASE WHEN C.CARACTER = '7001' THEN 'Carga refrigerada' END OBSERVACAO"
                                "  FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 1 ORDER BY C.CARACTER"));
        parametro(id * 10, id, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Lista de Valores"), 1, 200);
    }
    // The list travels as one string with a line break between values. The second parameter exists
    // in no model of this fixture: the windowless calls have to pass over it and still produce
    // their documents.
    db::Params romaneios(const QString& lista) {
        db::Params p;
        p.Add(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(lista);
        p.Add(QStringLiteral("NAO_EXISTE")).SetAsString(QStringLiteral("ignorado"));
        return p;
    }

    // base has to be declared before sessao, whose initializer uses it. Destruction runs the other
    // way round, so the session closes before its database goes.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_ImprimeDocumento* dialogo = nullptr;
    QStringList abertos;
};

// The section reads the data set called DADOS, so a model with this layout needs a query of that
// name with the columns ROMANEIO, CLIENTE and DATA_TXT. The fields stand side by side at 0, 32 and
// 64 mm, and the page's texts are expected in that order, row by row after the title.
const QString kLayout = QStringLiteral(R"({"format":"orbex-relatorio","version":1,"unit":"mm","page":{"size":"A4"},
 "titleBand":{"kind":"title","height":12,"items":[{"kind":"text","source":"fixed","rect":[0,0,120,8],"text":"Romaneios do cliente"}]},
 "sections":[{"name":"DADOS","dataSet":"DADOS","detail":{"kind":"detail","height":7,"items":[
   {"kind":"text","source":"field","field":"ROMANEIO","rect":[0,0,30,6]},
   {"kind":"text","source":"field","field":"CLIENTE","rect":[32,0,30,6]},
   {"kind":"text","source":"field","field":"DATA_TXT","rect":[64,0,30,6]}]}}]})");

// ---- Report models -------------------------------------------------------------------------

TEST_F(ImprimeDocumento, ModeloRelatorioComDataPesquisaELista) {
    modelo(1, QStringLiteral("R"), {}, kLayout.toUtf8());
    // Each column checks a different way in: the list through CLAUSULA_IN under key 3, the client
    // as a text parameter and the date through TO_CHAR, which needs a real date value to format.
    // Key 3 is the ORDEM of the ROMANEIOS parameter.
    consulta(11, 1, QStringLiteral("DADOS"),
             QStringLiteral("SELECT C.CARACTER ROMANEIO, :CLIENTE CLIENTE, TO_CHAR(:DATA_INICIAL, 'DD/MM/YYYY') DATA_TXT"
                            "  FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 3 ORDER BY C.CARACTER"));
    // A search query gives the code in its first column and the description in its second. The
    // apostrophe in the second name must come through to the label unchanged.
    consulta(12, 1, QStringLiteral("CLIENTES"),
             QStringLiteral("SELECT 'C1' CODIGO, 'Cliente Um' NOME FROM DUAL UNION ALL SELECT 'C2', 'Açougue O''Brien' FROM DUAL"), 1);
    parametro(11, 1, QStringLiteral("DATA_INICIAL"), QStringLiteral("Data"), 1, 90);
    parametro(12, 1, QStringLiteral("CLIENTE"), QStringLiteral("Caracter"), 2, 60, QStringLiteral("C1"), 1, 12);
    parametro(13, 1, QStringLiteral("ROMANEIOS"), QStringLiteral("Lista de Valores"), 3, 150);
    // The internal parameter has a default but no control, so it must add nothing to the height
    // checked below: 25 + 3 * 25 + 28 = 128, and not 153.
    parametro(14, 1, QStringLiteral("INTERNO"), QStringLiteral("Caracter"), 4, 60, QStringLiteral("x"), 0, {}, 1);

    dialogo->edtDocumento->SetText(QStringLiteral("1"));
    // Setting the text alone does not load the model; the exit handler, called here as if the
    // field were left, looks up the description and builds the controls.
    dialogo->edtDocumentoExit(dialogo->edtDocumento);
    EXPECT_EQ(dialogo->lblDocumento->Caption(), QStringLiteral("Modelo 1"));
    auto* data = dynamic_cast<ui::TDateEdit*>(dialogo->controleParametro(QStringLiteral("DATA_INICIAL")));
    auto* cliente = dynamic_cast<ui::TEdit*>(dialogo->controleParametro(QStringLiteral("CLIENTE")));
    auto* lista = dynamic_cast<ui::TMemo*>(dialogo->controleParametro(QStringLiteral("ROMANEIOS")));
    ASSERT_NE(data, nullptr);
    ASSERT_NE(cliente, nullptr);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(data->Date(), QDate::currentDate());
    EXPECT_EQ(cliente->Text(), QStringLiteral("C1"));
    // The controls that go with a search are found by prefix: "psq" plus the parameter's name for
    // the button and "lblPsq" plus the name for the description.
    EXPECT_NE(dialogo->controleParametro(QStringLiteral("psqCLIENTE")), nullptr);
    EXPECT_EQ(dialogo->controleParametro(QStringLiteral("INTERNO")), nullptr);
    // Three rows and a list: 25 each and 28 more for the list.
    EXPECT_EQ(dialogo->gbParametros->Height(), 25 + 3 * 25 + 28);

    // The search puts the chosen code into the edit and its description beside it.
    seam.OnShowModal([](QWidget& w) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(w);
        // The query opens on C1, so one step leaves the cursor on C2. With mrOk the dialog takes
        // the row under the cursor.
        pesquisa.Query.Next();
        return int(ui::mrOk);
    });
    dynamic_cast<ui::TSpeedButton*>(dialogo->controleParametro(QStringLiteral("psqCLIENTE")))->Click();
    EXPECT_EQ(cliente->Text(), QStringLiteral("C2"));
    EXPECT_EQ(dynamic_cast<ui::TLabel*>(dialogo->controleParametro(QStringLiteral("lblPsqCLIENTE")))->Caption(),
              QStringLiteral("Açougue O'Brien"));

    data->SetDate(QDate(2026, 12, 1));
    // Given out of order on purpose: the page must follow the query's ORDER BY, R-1, R-2, R-3.
    lista->SetLines({QStringLiteral("R-3"), QStringLiteral("R-1"), QStringLiteral("R-2")});
    QStringList pagina;
    int naClausula = -1;
    seam.OnShowModal([&](QWidget& w) {
        auto& preview = dynamic_cast<TF_Preview&>(w);
        // The report is read while the preview is open, as the window exists only for the length
        // of the modal call. The count is taken at the same moment, to show that the three list
        // rows are still under key 3 while the report is on screen.
        pagina = preview.ppViewer1->report().pageTexts(0);
        naClausula = AbreQuery(QStringLiteral("SELECT COUNT(*) FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 3"))->Fields(0).AsInteger();
        return int(ui::mrOk);
    });
    dialogo->B_Visualiza->Click();
    EXPECT_EQ(naClausula, 3);
    // Ten texts: the title, then three for each of the three rows. The client is C2, chosen in the
    // search, not the default C1, and the date is the one set above in the format of the query.
    EXPECT_EQ(pagina, (QStringList{QStringLiteral("Romaneios do cliente"), QStringLiteral("R-1"), QStringLiteral("C2"),
                                   QStringLiteral("01/12/2026"), QStringLiteral("R-2"), QStringLiteral("C2"),
                                   QStringLiteral("01/12/2026"), QStringLiteral("R-3"), QStringLiteral("C2"),
                                   QStringLiteral("01/12/2026")}));
    // The model's datasets are gone after the output.
    EXPECT_TRUE(dialogo->consultasModelo().consultas().empty());
}

// The list's search reads the other parameters bound: a quote typed in one stays a
// quote, and the list's rows are under its key when the search runs.
TEST_F(ImprimeDocumento, PesquisaDaListaLigaOsValoresDosParametros) {
    modelo(7, QStringLiteral("D"), QStringLiteral("x.odt"), odt());
    // The subquery leaves out what is already in the list, stored under key 2, the ORDEM of LISTA.
    // With R-2 typed, only R-1 and R-3 remain. DESDE is compared with a date, so it has to arrive
    // as one.
    consulta(71, 7, QStringLiteral("ROMANEIOS"),
             QStringLiteral("SELECT V.COD, V.COD || ' de ' || :CLIENTE DESCRICAO FROM (SELECT 'R-1' COD FROM DUAL UNION ALL"
                            " SELECT 'R-2' FROM DUAL UNION ALL SELECT 'R-3' FROM DUAL) V"
                            " WHERE V.COD NOT IN (SELECT C.CARACTER FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 2)"
                            "   AND :DESDE <= DATE '2026-12-31' ORDER BY 1"),
             1);
    // Pasted into the SQL, this value would close its literal early and turn the rest of the line
    // into a comment. Bound, it comes back character by character in DESCRICAO, which is what the
    // test compares.
    parametro(71, 7, QStringLiteral("CLIENTE"), QStringLiteral("Caracter"), 1, 100, QStringLiteral("O'Brien'; --"));
    parametro(72, 7, QStringLiteral("LISTA"), QStringLiteral("Lista de Valores"), 2, 100, {}, 1, 71);
    parametro(73, 7, QStringLiteral("DESDE"), QStringLiteral("Data"), 3, 90);
    dialogo->edtDocumento->SetText(QStringLiteral("7"));
    dialogo->edtDocumentoExit(dialogo->edtDocumento);
    auto* lista = dynamic_cast<ui::TMemo*>(dialogo->controleParametro(QStringLiteral("LISTA")));
    ASSERT_NE(lista, nullptr);
    lista->SetText(QStringLiteral("R-2"));
    // A date of the statement's year: the edit starts on today's date.
    auto* desde = dynamic_cast<ui::TDateEdit*>(dialogo->controleParametro(QStringLiteral("DESDE")));
    ASSERT_NE(desde, nullptr);
    desde->SetDate(QDate(2026, 12, 1));
    QStringList linhas;
    seam.OnShowModal([&](QWidget& w) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(w);
        for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
            linhas << pesquisa.Query.Fields(1).AsString();
        // The loop above ends past the last row, so the cursor is put back on R-3 before the
        // window is accepted.
        pesquisa.Query.Last();
        return int(ui::mrOk);
    });
    int teclaF3 = Qt::Key_F3;
    // F3 in the list opens the same kind of search window as the button beside an edit.
    lista->OnKeyDown(lista, teclaF3, {});
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("R-1 de O'Brien'; --"), QStringLiteral("R-3 de O'Brien'; --")}));
    // The chosen code is added below the one already typed; in a list the search does not replace
    // the contents as it does in an edit.
    EXPECT_EQ(lista->Lines(), (QStringList{QStringLiteral("R-2"), QStringLiteral("R-3")}));
    // The list's rows are stored for the search, yet no transaction may remain open on the main
    // connection once the window is closed.
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

TEST_F(ImprimeDocumento, ModeloIlegivelOuDoReportBuilderNaoRoda) {
    // Plain text in ReportBuilder's own form syntax instead of the JSON layout. The type is still
    // "R", so it is the content that decides the refusal.
    modelo(2, QStringLiteral("R"), {}, QByteArray("object ppReport1: TppReport\n  Template.Format = ftASCII\nend\n"));
    dialogo->edtDocumento->SetText(QStringLiteral("2"));
    dialogo->edtDocumentoExit(dialogo->edtDocumento);
    // Refused whole before any dataset is made, for the error window.
    try {
        dialogo->B_Visualiza->Click();
        ADD_FAILURE() << "o modelo do ReportBuilder foi aceito";
    } catch (const report::EReportError& erro) {
        EXPECT_EQ(erro.message(), QStringLiteral("O modelo \"Modelo 2\" guarda um layout do ReportBuilder, que este sistema "
                                                 "não lê. Cadastre o layout do modelo no formato de relatório do sistema."));
    }
    // No preview was shown and no data set was left behind, so the exception came before either
    // was needed.
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_TRUE(dialogo->consultasModelo().consultas().empty());

    // The model went away after the code was typed: nothing after the message.
    base.exec(QStringLiteral("delete from orbex.modelo_documento where id_modelo_documento = 2"));
    // Clears earlier messages so that the comparison below covers this click alone.
    seam.messages.clear();
    dialogo->B_Imprime->Click();
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!")});
    EXPECT_TRUE(seam.shownForms.empty());
}

TEST_F(ImprimeDocumento, SqlDoModeloNaoAlteraDados) {
    modelo(3, QStringLiteral("R"), {}, kLayout.toUtf8());
    // The statement is a SELECT on the outside, with the DELETE inside its WITH clause, so looking
    // at the first keyword would not tell it from a plain query. What stops it is the read-only
    // transaction on the server. The columns match the layout, so the write is the only reason to
    // fail.
    consulta(31, 3, QStringLiteral("DADOS"),
             QStringLiteral("WITH X AS (DELETE FROM ORBEX.GRUPO_DOCUMENTO_USUARIO RETURNING USUARIO)"
                            " SELECT USUARIO ROMANEIO, '' CLIENTE, '' DATA_TXT FROM X"));
    dialogo->edtDocumento->SetText(QStringLiteral("3"));
    dialogo->edtDocumentoExit(dialogo->edtDocumento);
    try {
        dialogo->B_VisualizaClick(dialogo->B_Visualiza);
        ADD_FAILURE() << "o comando do modelo alterou dados";
    } catch (const db::EDatabaseError& erro) {
        EXPECT_EQ(erro.SqlState(), QStringLiteral("25006"));  // read-only transaction
    }
    // The row inserted in SetUp is still there, and the failed statement has not left its
    // transaction open.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.grupo_documento_usuario")).toInt(), 1);
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

// ---- Word-processor models -----------------------------------------------------------------

TEST(MesclaXml, PlaceholderDivididoRepetidoNuloEDesconhecido) {
    // The keys are in upper case, but the lower-case placeholder in the text must match as well.
    // The null string stands for a null column and must merge as empty text, not leave the
    // placeholder in place.
    const report::PlaceholderValues valores{{QStringLiteral("NOME_CLIENTE"), QStringLiteral("A & <B>")},
                                            {QStringLiteral("ROMANEIO"), QStringLiteral("7001")},
                                            {QStringLiteral("OBSERVACAO"), QString()}};
    int trocados = 0;
    const QString xml = QStringLiteral(
        "<w:p><w:r><w:t>&lt;&lt;NO</w:t></w:r><w:r><w:t>ME_CLIENTE&gt;&gt;</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>&lt;&lt;ROMANEIO&gt;&gt;&lt;&lt;ROMANEIO&gt;&gt;&lt;&lt;romaneio&gt;&gt;</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>[&lt;&lt;OBSERVACAO&gt;&gt;]&lt;&lt;OUTRO&gt;&gt;&lt;&lt;ROMA</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>NEIO&gt;&gt;</w:t></w:r></w:p>");
    // The whole value goes into the run where the placeholder starts and the other run is left
    // empty, which keeps the run structure intact. Values are escaped as XML, and every w:t gains
    // xml:space="preserve" so that blanks at its edges survive. The count is 1 for the client, 3
    // for the number and 1 for the empty note, making 5; OUTRO does not count.
    EXPECT_EQ(report::replacePlaceholdersInXml(xml, report::WordFormat::Docx, valores, &trocados),
              QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">A &amp; &lt;B&gt;</w:t></w:r><w:r><w:t "
                             "xml:space=\"preserve\"></w:t></w:r></w:p>"
                             "<w:p><w:r><w:t xml:space=\"preserve\">700170017001</w:t></w:r></w:p>"
                             "<w:p><w:r><w:t xml:space=\"preserve\">[]&lt;&lt;OUTRO&gt;&gt;&lt;&lt;ROMA</w:t></w:r></w:p>"
                             "<w:p><w:r><w:t xml:space=\"preserve\">NEIO&gt;&gt;</w:t></w:r></w:p>"));
    // Split over two paragraphs, a placeholder is text, not a field.
    EXPECT_EQ(trocados, 5);
}

TEST_F(ImprimeDocumento, OdtEDocxMescladosPorLinhaEImpressaoAguardaOProprioTrabalho) {
    modeloTexto(4, QStringLiteral("termo.odt"), odt());
    // The stored name has a folder step in front. The merged files must still land in the private
    // folder as termo0.docx and termo1.docx, which the paths checked below depend on.
    modeloTexto(5, QStringLiteral("../termo.docx"), docx());
    FilaFalsa fila;

    // Preview of the ODT model without the window: one document per row, opened.
    dialogo->VisualizaDocumentoSemTela(4, romaneios(QStringLiteral("7001\r\n7002")), dialogo->B_Visualiza);
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), QStringLiteral("termo0.odt"));
    EXPECT_EQ(QFileInfo(abertos[1]).fileName(), QStringLiteral("termo1.odt"));
    // Both sides are made absolute before comparing, so a relative private folder does not matter.
    EXPECT_EQ(QFileInfo(abertos[0]).absolutePath(), QFileInfo(PastaArquivosPrivados()).absoluteFilePath());
    // Both the split name and the lower-case placeholder are filled, the client's angle brackets
    // are escaped in the XML, and the unknown placeholder is left as typed.
    EXPECT_EQ(texto(abertos[0], "content.xml"),
              QStringLiteral("Termo de Frigorífico &lt;Sul&gt; &amp; ciaRomaneio 7001, 7001 e 7001.Obs: [Carga refrigerada] "
                             "&lt;&lt;DESCONHECIDO&gt;&gt;"));
    // The second row has no observation, so nothing is left between the brackets.
    EXPECT_TRUE(texto(abertos[1], "content.xml").contains(QStringLiteral("Romaneio 7002, 7002 e 7002.Obs: []")));
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Processo Concluído!"));

    // Print of the DOCX model (its stored name's folders cut off): converted once, two
    // copies asked of lp, the job watched until it leaves the queue.
    abertos.clear();
    seam.messages.clear();
    seam.OnShowModal([](QWidget& w) {
        // The copies are set on the printer held by the dialog, where a user's choice would end
        // up, and the test then looks for them among the arguments of lp.
        dynamic_cast<QPrintDialog&>(w).printer()->setCopyCount(2);
        return int(ui::mrOk);
    });
    // The line begins with the id that the fake lp answers, so the job just sent looks as if it
    // were still waiting to print.
    fila.trabalhoNaFila(QStringLiteral("Fila-42 operador 1024 sáb 19 dez 2026"));
    // The default limit would hold the test for two minutes, as this job does not leave the queue.
    documentos::setPrazoEsperaImpressaoMs(1200);
    // The list is given as 7002, 7001, but the query sorts it: document 0 is 7001 and document 1
    // is 7002.
    dialogo->ImprimeDocumentoSemTela(5, romaneios(QStringLiteral("7002\r\n7001")), dialogo->B_Visualiza);
    const QStringList lp = fila.argumentosLp();
    const QString pdf0 = QDir(PastaArquivosPrivados()).filePath(QStringLiteral("termo0.pdf"));
    const QString pdf1 = QDir(PastaArquivosPrivados()).filePath(QStringLiteral("termo1.pdf"));
    EXPECT_TRUE(lp.contains(pdf0)) << lp.join(u' ').toStdString();
    EXPECT_TRUE(lp.contains(pdf1));
    // One -n for each document: the copies are left to lp and the file is not sent once per copy.
    EXPECT_EQ(lp.count(QStringLiteral("-n")), 2);
    EXPECT_TRUE(textoPdf(pdf0).contains(QStringLiteral("Romaneio 7001, 7001 e 7001.")));
    // The PDF shows the plain characters, so the escaped values were read back correctly by the
    // conversion.
    EXPECT_TRUE(textoPdf(pdf0).contains(QStringLiteral("Termo de Frigorífico <Sul> & cia"))) << textoPdf(pdf0).toStdString();
    EXPECT_TRUE(textoPdf(pdf1).contains(QStringLiteral("Obs: []")));
    EXPECT_EQ(texto(QDir(PastaArquivosPrivados()).filePath(QStringLiteral("termo1.docx")), "word/document.xml"),
              QStringLiteral("Termo de Frigorífico &lt;Sul&gt; &amp; ciaRomaneio 7002, 7002 e 7002.Obs: []"));
    // The job never left the fake queue: the first wait gave up with the message, the
    // second document went without waiting.
    EXPECT_FALSE(fila.perguntasLpstat().isEmpty());
    // Exactly two messages for two documents: the wait that gave up, which names the job, and the
    // final one. Giving up does not stop the second document from being sent.
    ASSERT_EQ(seam.Texts().size(), 2);
    EXPECT_TRUE(seam.Texts()[0].contains(QStringLiteral("trabalho Fila-42"))) << seam.Texts()[0].toStdString();
    EXPECT_EQ(seam.Texts()[1], QStringLiteral("Processo Concluído!"));
}

TEST(AguardaTrabalhoImpressao, SaiQuandoOTrabalhoDeixaAFila) {
    FilaFalsa fila;
    fila.trabalhoNaFila(QStringLiteral("Outra-7 joao 10 hoje"));
    // The queue is not empty, but it holds only another job, so the wait ends with true at the
    // first look. The single logged question below confirms that there was no second one.
    EXPECT_TRUE(AguardaTrabalhoImpressao(QStringLiteral("Fila-42"), 5000));
    EXPECT_EQ(fila.perguntasLpstat(), QStringList{QStringLiteral("-W not-completed -o")});
    fila.trabalhoNaFila(QStringLiteral("Fila-42 joao 10 hoje"));
    // The job is now listed and stays so, which makes the wait return false once its 600 ms have
    // passed.
    EXPECT_FALSE(AguardaTrabalhoImpressao(QStringLiteral("Fila-42"), 600));
    QString trabalho;
    QTemporaryDir docs;
    const QString arquivo = docs.filePath(QStringLiteral("a.pdf"));
    // An empty file is enough, since the fake lp does not read it. The temporary object closes it
    // at the end of the statement.
    QFile(arquivo).open(QIODevice::WriteOnly);
    EXPECT_TRUE(ImprimeArquivo(arquivo, QStringLiteral("Fila"), 3, &trabalho));
    // The id is taken out of lp's answer "request id is Fila-42 (1 file(s))", without the file
    // count that follows it.
    EXPECT_EQ(trabalho, QStringLiteral("Fila-42"));
    // The "--" ends the options, so a file name beginning with a dash would still be read as a
    // file.
    EXPECT_EQ(fila.argumentosLp(), (QStringList{QStringLiteral("-d"), QStringLiteral("Fila"), QStringLiteral("-n"),
                                                QStringLiteral("3"), QStringLiteral("--"), QFileInfo(arquivo).absoluteFilePath()}));
}

// ---- Master and detail (the CT-e dialog's set) ----------------------------------------------

TEST_F(ImprimeDocumento, DetalheSegueOMestreAoRolar) {
    modelo(6, QStringLiteral("D"), QStringLiteral("x.odt"), odt());
    consulta(61, 6, QStringLiteral("MESTRE"), QStringLiteral("SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL ORDER BY 1"));
    // The detail takes :N from the master's column of the same name; the last argument, 61, names
    // the master query.
    consulta(62, 6, QStringLiteral("DETALHE"), QStringLiteral("SELECT :N * 10 DEZ FROM DUAL"), 0, 61);
    // The prefix is put in front of each query's name, so MESTRE is found as RBspd_MESTRE. The
    // second argument asks for the details to be tied to their masters.
    documentos::ConsultasModelo consultas(QStringLiteral("RBspd_"), documentos::ConsultasModelo::Vinculo::MestreDetalhe);
    consultas.criarConsultasModelo(QStringLiteral("D"), 6, false);
    db::Query* mestre = consultas.FindQuery(QStringLiteral("RBspd_MESTRE"));
    db::Query* detalhe = consultas.FindQuery(QStringLiteral("RBspd_DETALHE"));
    ASSERT_NE(mestre, nullptr);
    ASSERT_NE(detalhe, nullptr);
    // Only the master is opened here. The detail is read straight afterwards, so opening the
    // master must open it too, with N = 1 and 1 * 10 = 10. Scrolling to the second row runs it
    // again with N = 2, giving 20.
    mestre->Open();
    EXPECT_EQ(detalhe->FieldByName(QStringLiteral("DEZ")).AsInteger(), 10);
    mestre->Next();
    EXPECT_EQ(detalhe->FieldByName(QStringLiteral("DEZ")).AsInteger(), 20);
    // After the release the names are no longer found, so the two pointers above are not used past
    // this line.
    consultas.liberarConsultasModelo(6);
    EXPECT_EQ(consultas.FindQuery(QStringLiteral("RBspd_MESTRE")), nullptr);
}

}  // namespace

// ---- The demo plant's models ----------------------------------------------------------------

namespace {

// Works on the demo template, whose models are already registered, so it has no helpers to insert
// any. It does not create the printing dialog either: one test reaches it through the console and
// the other makes its own.
class DocumentosDemo : public ::testing::Test {
protected:
    void SetUp() override {
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
    }
    void TearDown() override {
        // Only one of the tests creates the console, hence the check before freeing it.
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
        setAbridorArquivos({});
    }
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    QStringList abertos;
};

// The console's "Termo Compromisso" on shipping list 26901: the company's model printed
// without the dialog's window for the ticked notes' shipping list.
TEST_F(DocumentosDemo, TermoCompromissoDaAbaRomaneio) {
    testsupport::ManagerEdocTeste manager{base};
    FilaFalsa fila;
    // Key 14 is emptied before the insert, so 26901 is the only value under it when the console
    // starts.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 26901.0);
    F_eDoc = ui::Create<TF_eDoc>(nullptr);
    TF_eDoc* console = F_eDoc;
    // Two modal windows open one inside the other, and the scripted answers are used in the order
    // given. This one plays the console, ticking every note and pressing the button; the print
    // dialog that opens during that click takes the next answer.
    seam.OnShowModal([console](QWidget&) {
        console->b_SelecionarTodos->click();
        console->btnTermoCompromisso->Click();
        return int(ui::mrOk);
    });
    seam.OnShowModal([](QWidget& w) {
        EXPECT_NE(dynamic_cast<QPrintDialog*>(&w), nullptr);
        return int(ui::mrOk);
    });
    // Shows the console modally, so the whole print has finished by the time this call returns.
    console->gerenciarRomaneio();
    // The 0 is the number of the document: one shipping list gives one row and one file.
    const QString pdf = QDir(PastaArquivosPrivados()).filePath(QStringLiteral("termo_compromisso0.pdf"));
    EXPECT_TRUE(fila.argumentosLp().contains(pdf)) << seam.Texts().join(u'\n').toStdString();
    const QString impresso = textoPdf(pdf);
    EXPECT_TRUE(impresso.contains(QStringLiteral("O motorista Carlos Souza compromete-se a entregar a carga do romaneio 26901 "
                                                 "(lacre LAC-26901, veículo KLM-2B34)")))
        << impresso.toStdString();
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Processo Concluído!")));

    // A company without the model configured is told so and nothing is printed.
    base.exec(QStringLiteral("update orbex_ven.parametros set id_documento_termo_compromisso = null"));
    // The parameters were read during the first print; closing the query makes the next click read
    // the changed row.
    console->Q_ParametrosVendas.Close();
    seam.messages.clear();
    // The handler is called directly so that the EAbort reaches the test. The message is shown
    // before the exception is thrown, so the list below holds exactly that one text.
    EXPECT_THROW(console->btnTermoCompromissoClick(console->btnTermoCompromisso), db::EAbort);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("É necessário parametrizar o documento referente ao Termo de "
                                                       "Compromisso nos Parâmetros Comerciais aba Faturamento. Verifique!")});
}

// The demo's report model previews its shipping lists; its ODT model with parameters
// gives one declaration per listed shipping list.
TEST_F(DocumentosDemo, ModelosDaPlantaDemo) {
    F_ImprimeDocumento = ui::Create<TF_ImprimeDocumento>(nullptr);
    TF_ImprimeDocumento* dialogo = F_ImprimeDocumento;
    QStringList pagina;
    seam.OnShowModal([&](QWidget& w) {
        pagina = dynamic_cast<TF_Preview&>(w).ppViewer1->report().pageTexts(0);
        return int(ui::mrOk);
    });
    db::Params desde;
    // An invalid QTime with a valid date gives midnight, so the range starts with the whole first
    // day.
    desde.Add(QStringLiteral("DATA_INICIAL")).SetAsDateTime(QDateTime(QDate(2000, 1, 1), QTime()));
    dialogo->VisualizaDocumentoSemTela(1, desde, dialogo->B_Visualiza);
    EXPECT_TRUE(pagina.contains(QStringLiteral("26501"))) << pagina.join(u'|').toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("KLM-2B34")));

    db::Params lista;
    lista.Add(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(QStringLiteral("26501"));
    // Model 2 is a word-processor document, so its preview goes to the file opener and not to the
    // preview window. One value in the list must give one file.
    dialogo->VisualizaDocumentoSemTela(2, lista, dialogo->B_Visualiza);
    ASSERT_EQ(abertos.size(), 1);
    const QString declaracao = texto(abertos[0], "content.xml");
    EXPECT_TRUE(declaracao.contains(QStringLiteral("o romaneio 26501 de "))) << declaracao.toStdString();
    EXPECT_TRUE(declaracao.contains(QStringLiteral("Conferente: Carlos Souza. Data da declaração: ") +
                                    QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    // TearDown frees the console and the search window but not this dialog, so the test releases
    // it and clears the global itself.
    dialogo->Free();
    F_ImprimeDocumento = nullptr;
}

}  // namespace
