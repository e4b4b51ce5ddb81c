// The printing side of the form framework, driven headless: the automatic listing of
// a grid read back from its PDF, the banded report bases and their logo, the
// report-parameter bases' guard against a second click, the export dialog writing
// PDF files and workbooks, and the preview window paging through a listing. Modal
// showings and messages go through the scripted seam.

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Style.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_Print_Form.h"
#include "src/forms/C_Print_Form5.h"
#include "src/forms/PrintForms.h"
#include "src/forms/U_Listagem.h"
#include "src/forms/U_Listagem5.h"
#include "src/forms/U_Preview.h"
#include "src/forms/U_RelatorioExportar.h"
#include "src/forms/U_Relatorio_Default5.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Deleter that hands a form back through its own Free() instead of delete, so a form held in a
// FormPtr is released when the test's scope ends, including when a failed ASSERT returns early.
template <class F>
struct Libera {
    void operator()(F* form) const {
        if (form != nullptr) form->Free();
    }
};
template <class F>
using FormPtr = std::unique_ptr<F, Libera<F>>;

// Builds a form through ui::Create and puts it under a FormPtr at once. The form type has to be
// named by the caller, as in cria<TF_Print_Form5>(), because it can't be deduced from the
// arguments.
template <class F, class... A>
FormPtr<F> cria(A&&... args) {
    return FormPtr<F>(ui::Create<F>(std::forward<A>(args)...));
}

// A fixed issue time, so the footer can be compared as text: it must print as 10/06/2024 14:30
// whatever day the tests run.
const QDateTime kEmissao(QDate(2024, 6, 10), QTime(14, 30));

// The farmers of a browse list, in memory: code, name, amount ("#,##0.00") and date.
struct Pecuaristas {
    // tabela comes before fonte because fonte is built from its address. Members are destroyed in
    // reverse order, so the source also goes before the table it points to.
    db::MemTable tabela;
    db::DataSource fonte{&tabela};

    // Two named rows are loaded first, followed by as many generated rows as asked.
    // Pecuaristas(150) therefore holds 152 records, which is how the tests reach listings of
    // several pages.
    explicit Pecuaristas(int extras = 0) {
        // The table's name is part of the message for an unknown field, which the test of the
        // failing report compares word for word.
        tabela.Name = QStringLiteral("MainTable");
        tabela.AddFieldDef(QStringLiteral("CODIGO"), db::FieldType::Integer);
        tabela.AddFieldDef(QStringLiteral("NOME"), db::FieldType::String, 60);
        tabela.AddFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
        tabela.AddFieldDef(QStringLiteral("DATA"), db::FieldType::Date);
        tabela.CreateDataSet();
        // CODIGO alone gets a display label. The other fields keep their own names, so a
        // workbook's titles are expected to read Código, NOME, VALOR, DATA.
        tabela.FieldByName(QStringLiteral("CODIGO")).DisplayLabel = QStringLiteral("Código");
        tabela.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("#,##0.00");
        linha(1, QStringLiteral("Fazenda Boa Esperança"), 1234.56, QDate(2024, 3, 5));
        linha(2, QStringLiteral("Sítio Santa Luzia"), 98765.25, QDate(2023, 12, 31));
        // Row i has code 100 + i, an amount of 10.5 × i and a date i days after 1 January 2024.
        // For i = 149 that gives code 249, 1,564.50 and 29 May 2024, the last row the PDF test
        // looks for.
        for (int i = 0; i < extras; ++i)
            linha(100 + i, QStringLiteral("Pecuarista %1").arg(100 + i, 3, 10, QLatin1Char('0')), 10.5 * i,
                  QDate(2024, 1, 1).addDays(i));
        // Appending leaves the cursor on the last record, so it's moved back for the test to start
        // from the first farmer.
        tabela.First();
    }
    // Adds one record, complete from Append to Post. Tests may call it later for a row of their
    // own, but then the cursor is left on that new row.
    void linha(int codigo, const QString& nome, double valor, const QDate& data) {
        tabela.Append();
        tabela.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        tabela.FieldByName(QStringLiteral("NOME")).SetAsString(nome);
        tabela.FieldByName(QStringLiteral("VALOR")).SetAsFloat(valor);
        tabela.FieldByName(QStringLiteral("DATA")).SetAsDate(data);
        tabela.Post();
    }
};

// A browse list's grid on a window of its own.
struct Grade {
    // The window is declared before the grid because the grid's initializer takes it as owner.
    // Nothing here deletes the grid directly, so keep it tied to this window.
    FormPtr<ui::TForm> janela{ui::Create<ui::TForm>(nullptr, QStringLiteral("F_Lista"))};
    ui::TDBGrid* grid = new ui::TDBGrid(janela.get(), QStringLiteral("DBGrid1"));

    explicit Grade(db::DataSource* fonte) { grid->SetDataSource(fonte); }
    // Field names are plain ASCII and are read as Latin-1, but titles carry accents such as Código
    // and must be read as UTF-8. The new column is returned so that a test can go on to hide or
    // align it.
    ui::TColumn* coluna(const char* campo, const char* titulo, int largura) {
        return grid->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), largura);
    }
    // Code, farmer, amount and date: 520 units, a portrait page.
    void colunasUsuais() {
        // The 520 units are 60 + 250 + 100 + 80 = 490 for the columns plus three gaps of 10.
        coluna("CODIGO", "Código", 60);
        coluna("NOME", "Pecuarista", 250);
        coluna("VALOR", "Valor", 100);
        coluna("DATA", "Data", 80);
    }
};

// Prepares a listing of either generation for a test. The logo source is replaced by one that
// returns an empty image, so the picture already on the report stays and no company logo is looked
// up. The columns are built from the grid as it stands at this call, so visibility, widths and
// alignments must be set before it.
template <class Listagem>
std::unique_ptr<Listagem> listagemDe(ui::TDBGrid* grid, const QString& titulo) {
    auto listagem = std::make_unique<Listagem>();
    listagem->FonteLogotipo = [] { return QImage(); };
    listagem->Emissao = kEmissao;
    listagem->CriaRelatorio(grid);
    // The title is written once CriaRelatorio has run, so that it's the text left on the label
    // when the report is prepared.
    listagem->QRLabel1().text = titulo;
    return listagem;
}

// Finds an item by name on one page, counted from zero, and returns nullptr when the page lacks
// it. The pointer leads into the report passed in, so the report must outlive it; don't pass a
// temporary. A page number past the end makes at() throw.
const report::PreparedItem* itemNaPagina(const report::PreparedReport& paginas, int pagina, const QString& nome) {
    for (const report::PreparedItem& item : paginas.pages.at(static_cast<size_t>(pagina)).items)
        if (item.name == nome) return &item;
    return nullptr;
}

// Reads the column titles in the order they were placed on the first page. Titles repeat on every
// page, so going through the others would list each column more than once.
QStringList titulosDasColunas(const report::PreparedReport& paginas) {
    QStringList titulos;
    for (const report::PreparedItem& item : paginas.pages.at(0).items)
        if (item.name.startsWith(QStringLiteral("Titulo"))) titulos << item.text;
    return titulos;
}

// Counts the detail cells over all pages, taking the items whose names begin with Texto. Titles
// are named Titulo and a number, so they don't enter the count, and a listing without rows must
// give zero.
int textosDeDetalhe(const report::PreparedReport& paginas) {
    int textos = 0;
    for (const report::PreparedPage& pagina : paginas.pages)
        for (const report::PreparedItem& item : pagina.items)
            if (item.name.startsWith(QStringLiteral("Texto"))) ++textos;
    return textos;
}

// A plain square of one colour. The tests give the design picture and the logo different colours
// and sizes, so it's clear which of the two was printed.
QImage quadrado(Qt::GlobalColor cor, int lado) {
    QImage imagem(lado, lado, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

// Where a test leaves pictures to look at (scripts set ORBEX_SCREENS_DIR); empty: none.
QString pastaDeTelas() { return qEnvironmentVariable("ORBEX_SCREENS_DIR"); }

// Base of the tests here. It collects what would otherwise reach the user: handled exceptions go
// to erros, workbooks handed to a spreadsheet program go to abertas, and messages are kept by the
// seam.
class FormsReport : public ::testing::Test {
protected:
    void SetUp() override {
        ui::SetOnException([this](const std::exception& erro) { erros << ui::ExceptionMessage(erro); });
        // Stands in for starting a spreadsheet program. abrirConsegue is read when the call comes,
        // not when the handler is set, so a test can still turn it to false in its own body to
        // play a machine where nothing opens the file.
        forms::SetAbridorPlanilha([this](const QString& caminho) {
            abertas << caminho;
            return abrirConsegue;
        });
    }
    // Both handlers hold a pointer to this fixture. They're removed here because the fixture is
    // destroyed after each test, and a handler left in place would write into an object that no
    // longer exists.
    void TearDown() override {
        ui::SetOnException(nullptr);
        forms::SetAbridorPlanilha({});
    }
    // Gives a path inside the test's own temporary folder. The folder starts empty and is removed
    // with the fixture, which lets tests compare its whole content.
    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }

    QTemporaryDir pasta;
    ui::ScriptedSeam seam;
    QStringList erros;
    QStringList abertas;
    bool abrirConsegue = true;
};

// ---- The automatic listing ---------------------------------------------------------

TEST_F(FormsReport, ListingPdfCarriesTitleColumnsBrazilianValuesAndPageNumbers) {
    Pecuaristas dados(150);
    Grade grade(&dados.fonte);
    grade.colunasUsuais();
    auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("Listagem Pecuaristas"));
    listagem->ExportaPdf(arquivo(QStringLiteral("listagem.pdf")));

    const QStringList paginas = reporttest::pdfPages(arquivo(QStringLiteral("listagem.pdf")));
    ASSERT_GE(paginas.size(), 3);
    const QString primeira = paginas.front();
    EXPECT_THAT(primeira.toStdString(), HasSubstr("Listagem Pecuaristas"));
    EXPECT_TRUE(primeira.contains(QRegularExpression(QStringLiteral("Código\\s+Pecuarista\\s+Valor\\s+Data"))));
    // The amount and date must come out in Brazilian form: 1234.56 under the format #,##0.00
    // prints as 1.234,56, and 5 March as 05/03/2024.
    EXPECT_TRUE(primeira.contains(
        QRegularExpression(QStringLiteral("1\\s+Fazenda Boa Esperança\\s+1\\.234,56\\s+05/03/2024"))));
    EXPECT_TRUE(primeira.contains(QRegularExpression(QStringLiteral("2\\s+Sítio Santa Luzia\\s+98\\.765,25\\s+31/12/2023"))));
    int linhasImpressas = 0;
    for (int p = 0; p < paginas.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const QString& pagina = paginas[p];
        // Every page repeats the title and the column titles and carries its footer.
        EXPECT_TRUE(pagina.contains(QStringLiteral("Listagem Pecuaristas")));
        EXPECT_TRUE(pagina.contains(QRegularExpression(QStringLiteral("Código\\s+Pecuarista"))));
        EXPECT_TRUE(pagina.contains(QStringLiteral("ORBEX - Sistemas Corporativos")));
        EXPECT_TRUE(pagina.contains(QRegularExpression(QStringLiteral("Emissão:\\s*10/06/2024 14:30"))));
        // The number must end its line, so page 1 can't be satisfied by a 10 or a 12.
        // MultilineOption is what makes $ match at the end of a line instead of only at the end of
        // the page's text.
        EXPECT_TRUE(pagina.contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\s*$").arg(p + 1),
                                                       QRegularExpression::MultilineOption)));
        // Three digits are required after the word, so the column title Pecuarista, repeated on
        // each page, isn't counted as a row.
        linhasImpressas += static_cast<int>(pagina.count(QRegularExpression(QStringLiteral("Pecuarista \\d{3}"))));
    }
    // Each of the 150 generated rows prints once, the last one included.
    EXPECT_EQ(linhasImpressas, 150);
    EXPECT_TRUE(paginas.back().contains(QRegularExpression(QStringLiteral("249\\s+Pecuarista 249\\s+1\\.564,50\\s+29/05/2024"))));
}

TEST_F(FormsReport, ListingWithoutRowsPrintsItsColumnTitlesAndNoDetail) {
    Pecuaristas dados;
    // Removes the records but keeps the fields, so the grid's columns still find theirs and the
    // titles can be printed.
    dados.tabela.EmptyDataSet();
    Grade grade(&dados.fonte);
    grade.colunasUsuais();
    auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("Listagem Pecuaristas"));
    const report::PreparedReport paginas = listagem->Prepara();
    EXPECT_EQ(paginas.pageCount(), 1);
    EXPECT_EQ(textosDeDetalhe(paginas), 0);

    listagem->ExportaPdf(arquivo(QStringLiteral("vazia.pdf")));
    const QString texto = reporttest::pdfText(arquivo(QStringLiteral("vazia.pdf")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Código\\s+Pecuarista\\s+Valor\\s+Data"))));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Página:\\s+1"))));
    EXPECT_FALSE(texto.contains(QStringLiteral("Fazenda")));
    EXPECT_FALSE(texto.contains(QStringLiteral("05/03/2024")));
}

TEST_F(FormsReport, ListingOfAGridWithoutDatasetHasNoColumns) {
    // The grid has a column but no data source. The column must be dropped rather than make the
    // listing fail, and the report still gives one page with its title.
    Grade grade(nullptr);
    grade.coluna("CODIGO", "Código", 60);
    auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("Listagem Vazia"));
    const report::PreparedReport paginas = listagem->Prepara();
    EXPECT_EQ(paginas.pageCount(), 1);
    EXPECT_TRUE(titulosDasColunas(paginas).isEmpty());
    EXPECT_TRUE(paginas.pageTexts(0).contains(QStringLiteral("Listagem Vazia")));
}

TEST_F(FormsReport, ListingFollowsTheGridsOrderAndLeavesHiddenColumnsOut) {
    Pecuaristas dados;
    Grade grade(&dados.fonte);
    // The columns are added in another order than the table's fields, where DATA comes last, so
    // the listing can only pass by following the grid.
    grade.coluna("DATA", "Data", 80);
    grade.coluna("CODIGO", "Código", 60)->SetVisible(false);
    grade.coluna("NOME", "Pecuarista", 250);
    auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("Listagem"));
    const report::PreparedReport paginas = listagem->Prepara();
    EXPECT_THAT(titulosDasColunas(paginas), ElementsAre(QStringLiteral("Data"), QStringLiteral("Pecuarista")));
    EXPECT_THAT(paginas.pageTexts(0), testing::Contains(QStringLiteral("05/03/2024")));
}

// Widths laid side by side with 10 units between them, against the 718 units of a
// portrait page and the 1047 of a landscape one.
struct CasoPagina {
    // One set of column widths with the page it should lead to. nome also becomes the last part of
    // the test's name, so it may hold only letters, digits and underscores, without accents.
    // listadas names the titles expected to remain, in order.
    const char* nome;
    std::vector<int> larguras;
    QPageLayout::Orientation orientacao;
    QStringList listadas;
};

// Google Test finds this function by the argument's type and prints the case by name; without it a
// failure would show the raw bytes of the structure.
void PrintTo(const CasoPagina& caso, std::ostream* saida) { *saida << caso.nome; }

class ListingPage : public FormsReport, public ::testing::WithParamInterface<CasoPagina> {};

TEST_P(ListingPage, TurnsToLandscapeAndLeavesOutWhatStillDoesNotFit) {
    const CasoPagina& caso = GetParam();
    Pecuaristas dados;
    Grade grade(&dados.fonte);
    // These two lists feed the columns by position, so a case can have at most six widths. Fields
    // repeat because only the widths matter here, and the one-letter titles tell which columns
    // were kept.
    const char* campos[] = {"CODIGO", "NOME", "VALOR", "DATA", "NOME", "CODIGO"};
    const char* titulos[] = {"A", "B", "C", "D", "E", "F"};
    for (size_t i = 0; i < caso.larguras.size(); ++i) grade.coluna(campos[i], titulos[i], caso.larguras[i]);
    auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("Listagem"));
    const report::PreparedReport paginas = listagem->Prepara();

    EXPECT_EQ(paginas.orientation, caso.orientacao);
    EXPECT_EQ(titulosDasColunas(paginas), caso.listadas);
    // The page number ends at the right margin of the page it is printed on:
    // 28.35 points of margin on A4 (595.28 × 841.89 points).
    const report::PreparedItem* pagina = itemNaPagina(paginas, 0, QStringLiteral("QRSysData2"));
    ASSERT_NE(pagina, nullptr);
    const double margemDireita = paginas.pageSizePoints().width() - 28.35;
    EXPECT_NEAR(pagina->rect.right(), margemDireita, 1.0);
}

// The second and third cases mark the exact limit: 300 + 10 + 408 = 718 still fits a portrait
// page, while 409 makes 719 and turns it. In the last case the next column would start at 1010, so
// 300 would end at 1310 and even 60 at 1070, both past 1047; only A remains.
INSTANTIATE_TEST_SUITE_P(
    Larguras, ListingPage,
    ::testing::Values(
        CasoPagina{"cabe_em_retrato", {60, 250, 100, 80}, QPageLayout::Portrait, {"A", "B", "C", "D"}},
        CasoPagina{"termina_na_margem_do_retrato", {300, 408}, QPageLayout::Portrait, {"A", "B"}},
        CasoPagina{"passa_do_retrato", {300, 409}, QPageLayout::Landscape, {"A", "B"}},
        // D would end at 1130: left out; E, narrower, still fits after C (930 to 1030).
        CasoPagina{"deixa_de_fora_e_segue",
                   {300, 300, 300, 200, 100},
                   QPageLayout::Landscape,
                   {"A", "B", "C", "E"}},
        CasoPagina{"nada_cabe_depois", {1000, 300, 60}, QPageLayout::Landscape, {"A"}}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST_F(FormsReport, NewerListingAlignsNumbersRightAndOlderFollowsTheGrid) {
    Pecuaristas dados;
    Grade grade(&dados.fonte);
    grade.colunasUsuais();
    // These two settings separate the generations. The older listing must centre the code's values
    // and leave its title on the left, as the grid says; the newer one must put both on the right
    // because the field is a number.
    grade.grid->Columns(0)->SetAlignment(ui::taCenter);
    grade.grid->Columns(2)->SetTitleAlignment(ui::taRightJustify);

    // One generation's prepared listing with the alignments expected of its items. The report is
    // held by value because the listing that made it is a temporary, gone before the loop below
    // reads the pages.
    struct Caso {
        const char* nome;
        report::PreparedReport paginas;
        Qt::Alignment codigo, tituloCodigo, nome_, valor, tituloValor;
    };
    const Caso casos[] = {
        {"nova", listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("L"))->Prepara(), Qt::AlignRight,
         Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight},
        {"antiga", listagemDe<TF_Listagem>(grade.grid, QStringLiteral("L"))->Prepara(), Qt::AlignHCenter,
         Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Keeps the horizontal part of the alignment, since the item may also carry vertical
        // flags. A missing item gives an empty alignment, which equals none of the expected
        // values, so the test fails there instead of following a null pointer.
        const auto horizontal = [&](const char* nome) {
            const report::PreparedItem* item = itemNaPagina(caso.paginas, 0, QString::fromLatin1(nome));
            return item == nullptr ? Qt::Alignment() : item->alignment & Qt::AlignHorizontal_Mask;
        };
        EXPECT_EQ(horizontal("Texto1"), caso.codigo);
        EXPECT_EQ(horizontal("Titulo1"), caso.tituloCodigo);
        EXPECT_EQ(horizontal("Texto2"), caso.nome_);
        EXPECT_EQ(horizontal("Texto3"), caso.valor);
        EXPECT_EQ(horizontal("Titulo3"), caso.tituloValor);
    }
}

TEST_F(FormsReport, PrintingFromABrowseListShowsTheListingInThePreview) {
    Pecuaristas dados(100);
    Grade grade(&dados.fonte);
    grade.colunasUsuais();
    // What the handler saw while the preview was open. It's copied out because the window and its
    // listing are gone by the time the checks below run. The zero and false defaults make those
    // checks fail if the handler never met a preview.
    struct Visto {
        bool antiga;
        int paginas = 0;
        QStringList textos;
        bool instancia = false;
    };
    for (bool antiga : {false, true}) {
        SCOPED_TRACE(antiga ? "antiga" : "nova");
        Visto visto{antiga};
        // Each pass installs a handler that refers to its own visto. That works because the
        // showing is modal: the handler runs inside AbreListagem, before visto goes out of scope.
        seam.OnShowModal([&](QWidget& janela) {
            auto* preview = dynamic_cast<report::PreviewWindow*>(&janela);
            if (preview == nullptr) return static_cast<int>(ui::mrCancel);
            visto.paginas = preview->pageCount();
            visto.textos = preview->viewer().report().pageTexts(0);
            // The global pointer of the generation being shown must be set while its preview is
            // open; after the call both pointers must be null again.
            visto.instancia = antiga ? F_Listagem != nullptr : F_Listagem5 != nullptr;
            preview->nextPage();
            EXPECT_EQ(preview->currentPage(), 2);
            return static_cast<int>(ui::mrCancel);
        });
        forms::AbreListagem(*grade.grid, QStringLiteral("Listagem Pecuaristas"), antiga);
        // 102 records take two pages, which is also why one nextPage() inside the handler must
        // land on page 2.
        EXPECT_EQ(visto.paginas, 2);
        EXPECT_TRUE(visto.textos.contains(QStringLiteral("Listagem Pecuaristas")));
        EXPECT_TRUE(visto.textos.contains(QStringLiteral("1.234,56")));
        EXPECT_TRUE(visto.instancia);
        EXPECT_EQ(F_Listagem, nullptr);
        EXPECT_EQ(F_Listagem5, nullptr);
    }
    EXPECT_TRUE(seam.messages.empty());
}

// ---- The report bases' logo ---------------------------------------------------------

TEST_F(FormsReport, LogoIsLoadedOnceAndMissingLogosKeepTheDesignPicture) {
    const QImage projeto = quadrado(Qt::red, 8);
    const QImage logotipo = quadrado(Qt::blue, 16);
    // buscas here is the number of searches expected; the lambdas below count the real ones in the
    // local variable of the same name. An empty image and an ordinary exception must both end with
    // the design picture, and a hidden image must cause no search at all.
    struct Caso {
        const char* nome;
        std::function<QImage()> fonte;
        bool habilitada;
        int buscas;
        QImage esperada;
    };
    int buscas = 0;
    const Caso casos[] = {
        {"empresa com logotipo", [&] { ++buscas; return logotipo; }, true, 1, logotipo},
        {"empresa sem logotipo", [&] { ++buscas; return QImage(); }, true, 1, projeto},
        {"falha ao ler", [&]() -> QImage { ++buscas; throw std::runtime_error("sem banco"); }, true, 1, projeto},
        {"imagem desabilitada", [&] { ++buscas; return logotipo; }, false, 0, projeto},
    };
    Pecuaristas dados(150);
    Grade grade(&dados.fonte);
    grade.colunasUsuais();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Set back to zero for each case, because the sources share this one counter.
        buscas = 0;
        auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("L"));
        // listagemDe has already set a source that returns no image, so the case's own source must
        // be put in place after it and before the first Prepara().
        listagem->QRImage1().image = projeto;
        listagem->QRImage1().visible = caso.habilitada;
        listagem->FonteLogotipo = caso.fonte;
        // The pages are kept from the first preparation. The second one below serves to show that
        // the search isn't repeated, even where the first found nothing or failed.
        const report::PreparedReport paginas = listagem->Prepara();
        ASSERT_GE(paginas.pageCount(), 3);
        // Both the report and its header band ask on every page; one search answers all.
        listagem->Prepara();
        EXPECT_EQ(buscas, caso.buscas);
        // The tag records that the search was made, not that it found a logo: it's 1 for the
        // company without one and after the failed read, and 0 when the image is disabled.
        EXPECT_EQ(listagem->QRImage1Tag, caso.habilitada ? 1 : 0);
        if (caso.habilitada)
            for (int p = 0; p < paginas.pageCount(); ++p) {
                const report::PreparedItem* imagem = itemNaPagina(paginas, p, QStringLiteral("QRImage1"));
                ASSERT_NE(imagem, nullptr);
                EXPECT_EQ(imagem->image, caso.esperada);
            }
    }
    // A lost connection is no missing logo: the user learns it instead of a report that
    // looks fine while the session is gone.
    auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("L"));
    // The source that threw runtime_error above was passed over in silence. This type of exception
    // must come out of Prepara() unchanged, so a handler that catches every exception while
    // loading the logo would break this.
    listagem->FonteLogotipo = []() -> QImage {
        throw db::EConnectionLost(QStringLiteral("conexão perdida"), QStringLiteral("08006"));
    };
    EXPECT_THROW(listagem->Prepara(), db::EConnectionLost);
}

// Here the report keeps its own logo source, so the picture must come from the database row of the
// company set in the session.
TEST_F(FormsReport, LogoComesFromTheCurrentCompany) {
    testsupport::TestDatabase banco;
    auto sessao = banco.openSession();
    // The picture is written as PNG into memory. The inner block ends the buffer before the bytes
    // are turned into hex digits for the insert, where decode() makes them binary again.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        quadrado(Qt::darkGreen, 24).save(&buffer, "PNG");
    }
    banco.exec(QStringLiteral("insert into orbex_fis.empresa (codigo_empresa, razao_social, logotipo) "
                              "values (7, 'Frigorífico Modelo', decode('%1', 'hex')), "
                              "(8, 'Filial Sem Logo', null)")
                   .arg(QString::fromLatin1(png.toHex())));
    for (const int empresa : {7, 8}) {
        SCOPED_TRACE(empresa);
        db::StoredProc define(db::Data_Base(), QStringLiteral("orbex.pkg_orbex__set_empresa"));
        define.AddParam(QStringLiteral("p_codigo_empresa")).SetAsFloat(empresa);
        define.ExecProc();
        // A new report for each company is needed because a report looks for its logo once.
        // Reused, it would still hold the picture of company 7 when company 8 is current.
        TF_Relatorio_Default5 relatorio;
        relatorio.QRImage1().image = quadrado(Qt::red, 8);
        relatorio.Prepara();
        // 24 × 24 is the stored logo. Company 8 has a null one, so the 8 × 8 design picture set
        // just above must still be there.
        EXPECT_EQ(relatorio.QRImage1().image.size(), empresa == 7 ? QSize(24, 24) : QSize(8, 8));
    }
}

// ---- Report-parameter bases: the guarded buttons ---------------------------------------

// A report screen on either base: its preview bound to the button, its print code in the
// overridden handler, and an edit whose exit may refuse.
template <class Base>
class TelaRelatorio : public Base {
public:
    TelaRelatorio() : Base(nullptr, QStringLiteral("F_TelaRelatorio")) {
        E_Data = new ui::TEdit(this, QStringLiteral("E_Data"));
        E_Data->SetBounds(12, 60, 120, 21);
        // Refuses one particular text, a date that doesn't exist. The message tells the user why,
        // and Abort then ends the exit by an exception, so the action that caused it doesn't go
        // on. No other text is examined.
        E_Data->OnExit = [this](ui::TObject*) {
            if (E_Data->Text() == QLatin1String("31/02/2024")) {
                ui::MessageDlg(QStringLiteral("Data inválida"), ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
        };
        // this-> is needed because the base is a template parameter: without it the compiler
        // wouldn't look for B_Visualiza in the base class.
        this->B_Visualiza->OnClick = [this](ui::TObject*) {
            ++visualizacoes;
            if (aoProduzir) aoProduzir();
        };
    }
    // Counts the call before producing anything, as the preview handler does. A report that throws
    // is therefore counted too, which the totals in the guard test rely on.
    void B_ImprimeClick(ui::TObject*) override {
        ++impressoes;
        if (aoProduzir) aoProduzir();
    }

    ui::TEdit* E_Data = nullptr;
    int visualizacoes = 0;
    int impressoes = 0;
    // What producing the report does in a given test: click again, throw, or nothing at all when
    // empty.
    std::function<void()> aoProduzir;
};

template <class T>
class GuardedButtons : public FormsReport {};
using Bases = ::testing::Types<TF_Print_Form5, TF_Print_Form>;
// Runs each test below once for each of the two bases. Since the fixture is itself a template, its
// members have to be reached through this-> in the test bodies.
TYPED_TEST_SUITE(GuardedButtons, Bases);

TYPED_TEST(GuardedButtons, ASecondClickWhileTheReportRunsDoesNothing) {
    auto tela = cria<TelaRelatorio<TypeParam>>();
    tela->Show();
    // mouseClick delivers the press and release before it returns, so a click made inside
    // aoProduzir really arrives while the first handler is still running.
    auto clica = [](ui::TSpeedButton* botao) { QTest::mouseClick(botao, Qt::LeftButton); };
    // While the preview is being produced the user clicks both buttons again.
    tela->aoProduzir = [&] {
        clica(tela->B_Visualiza);
        clica(tela->B_Imprime);
    };
    clica(tela->B_Visualiza);
    EXPECT_EQ(tela->visualizacoes, 1);
    EXPECT_EQ(tela->impressoes, 0);
    clica(tela->B_Imprime);
    EXPECT_EQ(tela->visualizacoes, 1);
    EXPECT_EQ(tela->impressoes, 1);
    EXPECT_TRUE(this->seam.messages.empty());
    EXPECT_TRUE(this->erros.isEmpty());

    // A report that fails does not leave the buttons locked.
    tela->aoProduzir = [] { throw report::EReportError(QStringLiteral("Impressora indisponível")); };
    clica(tela->B_Imprime);
    EXPECT_THAT(this->erros, ElementsAre(QStringLiteral("Impressora indisponível")));
    // The failing action is taken away first, so that the next click tests whether the buttons
    // were released and not whether the report fails again.
    tela->aoProduzir = nullptr;
    clica(tela->B_Visualiza);
    EXPECT_EQ(tela->visualizacoes, 2);
    EXPECT_EQ(tela->impressoes, 2);
}

TYPED_TEST(GuardedButtons, TheFocusedFieldIsCheckedBeforeTheReportRuns) {
    auto tela = cria<TelaRelatorio<TypeParam>>();
    tela->Show();
    // The focus has to be in the edit before the click, as the refusal comes from its OnExit. The
    // click must run that check first, and the preview counter staying at zero shows that the
    // report was never started.
    tela->E_Data->SetFocus();
    tela->E_Data->SetText(QStringLiteral("31/02/2024"));
    QTest::mouseClick(tela->B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(tela->visualizacoes, 0);
    EXPECT_THAT(this->seam.Texts(), ElementsAre(QStringLiteral("Data inválida")));

    tela->E_Data->SetText(QStringLiteral("29/02/2024"));
    QTest::mouseClick(tela->B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(tela->visualizacoes, 1);
}

TEST_F(FormsReport, OlderBaseEnablesItsButtonsByThePrintPermission) {
    auto tela = cria<TelaRelatorio<TF_Print_Form>>();
    // Both buttons are turned off beforehand, so finding them enabled afterwards proves that
    // showing the screen set them, not that they were created that way.
    tela->B_Visualiza->SetEnabled(false);
    tela->B_Imprime->SetEnabled(false);
    tela->Show();
    EXPECT_TRUE(tela->B_Visualiza->Enabled());
    EXPECT_TRUE(tela->B_Imprime->Enabled());
}

// ---- Export ---------------------------------------------------------------------------

// Drives the export dialog that exportar_relatorio shows: picks the format, types the
// path and presses Salvar, as many times as asked.
struct Exportacao {
    QString formato;
    QString caminho;
};

// Shared setup of the export tests: one listing and the table behind it. exporta() drives a whole
// showing of the dialog and leaves the results in the files, in the seam's messages and in aberto.
class ExportDialog : public FormsReport {
protected:
    // Runs the steps in order within a single showing. The handler is set before
    // exportar_relatorio because that call blocks in the modal showing, where the handler plays
    // the user.
    void exporta(const std::vector<Exportacao>& passos) {
        auto tela = cria<TF_Print_Form5>();
        seam.OnShowModal([&, passos](QWidget& janela) {
            // The cast is to a reference, so if another window is shown it throws bad_cast at once
            // instead of going on with the wrong dialog.
            auto& dialogo = dynamic_cast<TF_RelatorioExportar&>(janela);
            EXPECT_EQ(dialogo.cxComboFormaExportar->Text(), QStringLiteral("Excel"));
            for (const Exportacao& passo : passos) {
                dialogo.cxComboFormaExportar->SetItemIndex(dialogo.cxComboFormaExportar->Items().indexOf(passo.formato));
                dialogo.caminho->SetText(passo.caminho);
                // The saving is started by B_Localiza. The click goes through Guard because the
                // handler calls it directly, outside the event handling that would deal with an
                // exception for a real click.
                ui::Guard([&] { dialogo.B_Localiza->Click(); });
                // Says whether the dialog was still open after the last step; with several steps,
                // the earlier answers are overwritten.
                aberto = dialogo.isVisible();
            }
            return static_cast<int>(ui::mrCancel);
        });
        listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("Listagem Pecuaristas"));
        // The dialog gets both sources: the table supplies the workbook and the listing supplies
        // the PDF. That's why the workbook's title for the farmer is the field's NOME and not the
        // grid's Pecuarista.
        tela->exportar_relatorio(&dados.tabela, &listagem->QuickRep, 0);
        EXPECT_EQ(F_RelatorioExportar, nullptr);
    }

    // The order of these members matters when they're destroyed: the listing goes first, then the
    // grid it was built from, then the table that feeds them.
    Pecuaristas dados;
    Grade grade{&dados.fonte};
    std::unique_ptr<TF_Listagem5> listagem;
    bool aberto = false;

    void SetUp() override {
        // The base version must be called by hand because this one overrides it; without it the
        // exception and spreadsheet handlers wouldn't be installed.
        FormsReport::SetUp();
        grade.colunasUsuais();
    }
};

// A name as typed in the dialog and the name the file must have on disk.
struct CasoPdf {
    const char* nome;
    const char* digitado;
    const char* gravado;
};

void PrintTo(const CasoPdf& caso, std::ostream* saida) { *saida << caso.nome; }

class PdfSuffix : public ExportDialog, public ::testing::WithParamInterface<CasoPdf> {};

TEST_P(PdfSuffix, AddsPdfOnlyWhenTheNameLacksIt) {
    const QString digitado = arquivo(QString::fromLatin1(GetParam().digitado));
    const QString gravado = arquivo(QString::fromLatin1(GetParam().gravado));
    exporta({{QStringLiteral("PDF"), digitado}});
    EXPECT_TRUE(QFile::exists(gravado));
    // The folder's whole list is compared, so a second file left under the typed name would fail
    // the test too.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QFileInfo(gravado).fileName()});
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Relatório exportado com sucesso")));
    EXPECT_THAT(reporttest::pdfText(gravado).toStdString(), HasSubstr("Fazenda Boa Esperança"));
    EXPECT_TRUE(aberto);
}

// The suffix is recognised in capitals and then left as typed. Another extension isn't replaced
// but followed by the new one, so acerto.xlsx becomes acerto.xlsx.pdf.
INSTANTIATE_TEST_SUITE_P(Nomes, PdfSuffix,
                         ::testing::Values(CasoPdf{"sem_extensao", "acerto", "acerto.pdf"},
                                           CasoPdf{"com_extensao", "acerto.pdf", "acerto.pdf"},
                                           CasoPdf{"maiusculas", "ACERTO.PDF", "ACERTO.PDF"},
                                           CasoPdf{"outra_extensao", "acerto.xlsx", "acerto.xlsx.pdf"}),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST_F(ExportDialog, PdfOverAnExistingFileAsksFirst) {
    const QString caminho = arquivo(QStringLiteral("acerto.pdf"));
    struct Caso {
        const char* nome;
        int resposta;
        bool substitui;
    };
    for (const Caso& caso : {Caso{"Não", ui::mrNo, false}, Caso{"Sim", ui::mrYes, true}}) {
        SCOPED_TRACE(caso.nome);
        {
            // The old file is written anew for each answer, and its block closes it before the
            // export may have to replace it.
            QFile antigo(caminho);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo");
        }
        // Both passes use the same seam, so the messages of the first must be dropped for the
        // counts and positions below to hold in the second.
        seam.messages.clear();
        seam.AnswerMessage(caso.resposta);
        exporta({{QStringLiteral("PDF"), caminho}});
        ASSERT_GE(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text,
                  QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"));
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
        QFile gravado(caminho);
        ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
        // A PDF file begins with %PDF, so these first bytes tell a new file from the old text.
        // After a No, the old content must still be there.
        EXPECT_EQ(gravado.readAll().startsWith("%PDF"), caso.substitui);
        // After a Yes, the message of success follows the question; after a No, the question is
        // the only one.
        EXPECT_EQ(seam.messages.size(), caso.substitui ? 2u : 1u);
    }
}

TEST_F(ExportDialog, EmptyPathIsRefusedAndTheDialogStaysOpen) {
    exporta({{QStringLiteral("PDF"), QString()}});
    EXPECT_THAT(seam.Texts(),
                ElementsAre(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!")));
    // An empty path must leave the dialog open for the user to type one, and nothing may have been
    // written.
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportDialog, WorkbookHoldsTheQueryRowsTypedAndOffersToOpenIt) {
    const QString caminho = arquivo(QStringLiteral("pecuaristas.xlsx"));
    {
        // An older file of that name is replaced without a question.
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    seam.AnswerMessage(ui::mrYes);
    exporta({{QStringLiteral("Excel"), caminho}});

    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral(".:: Processo Concluído ::."));
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Confirmation);
    EXPECT_THAT(abertas, ElementsAre(caminho));

    // An .xlsx file is a zip of XML parts. Texts are looked for in the shared strings, numbers and
    // dates in the sheet itself, where they must be real values: 1234.56 with a point, not the
    // formatted 1.234,56.
    const QString textos = reporttest::zipPart(caminho, QStringLiteral("xl/sharedStrings.xml"));
    const QString planilha = reporttest::zipPart(caminho, QStringLiteral("xl/worksheets/sheet1.xml"));
    for (const char* esperado : {"Código", "NOME", "VALOR", "DATA", "Fazenda Boa Esperança", "Sítio Santa Luzia"})
        EXPECT_THAT(textos.toStdString(), HasSubstr(esperado));
    EXPECT_THAT(planilha.toStdString(), HasSubstr("<v>1234.56</v>"));
    EXPECT_THAT(planilha.toStdString(), HasSubstr("<v>98765.25</v>"));
    // 5 March 2024 is day 45356 of Excel's calendar.
    EXPECT_THAT(planilha.toStdString(), HasSubstr("<v>45356</v>"));
    EXPECT_THAT(reporttest::zipPart(caminho, QStringLiteral("xl/workbook.xml")).toStdString(),
                HasSubstr("name=\"Relatório\""));
}

TEST_F(ExportDialog, WorkbookOfAnEmptyQueryHasOnlyTheTitles) {
    dados.tabela.EmptyDataSet();
    const QString caminho = arquivo(QStringLiteral("vazia"));
    // The offer to open the workbook is declined, so the list of opened files must stay empty.
    seam.AnswerMessage(ui::mrNo);
    exporta({{QStringLiteral("Excel"), caminho}});
    // A name without an extension becomes a workbook's name.
    const QString gravado = caminho + QStringLiteral(".xlsx");
    ASSERT_TRUE(QFile::exists(gravado));
    const QString planilha = reporttest::zipPart(gravado, QStringLiteral("xl/worksheets/sheet1.xml"));
    // The single row is the one with the titles. The space after <row keeps the count to elements
    // that carry attributes.
    EXPECT_EQ(planilha.count(QStringLiteral("<row ")), 1);
    EXPECT_TRUE(abertas.isEmpty());
}

TEST_F(ExportDialog, XlsWithoutAConverterIsRefusedOfferingXlsx) {
    // The outcome depends on the machine: with either program present the .xls would be written,
    // and the refusal checked here wouldn't happen.
    if (!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ||
        !QStandardPaths::findExecutable(QStringLiteral("libreoffice")).isEmpty())
        GTEST_SKIP() << "a converter is installed here: .xls is written through it";
    exporta({{QStringLiteral("Excel"), arquivo(QStringLiteral("pecuaristas.xls"))}});
    ASSERT_EQ(seam.messages.size(), 1u);
    const QString texto = seam.messages[0].text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral(
        "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.\r")));
    EXPECT_THAT(texto.toStdString(), HasSubstr(".xls"));
    EXPECT_THAT(texto.toStdString(), HasSubstr("Salve a planilha no formato .xlsx."));
    // Hidden files are listed too, so that a temporary workbook left behind by the refused
    // conversion would be noticed.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExportDialog, ASpreadsheetNoProgramOpensEndsInAWarning) {
    abrirConsegue = false;
    seam.AnswerMessage(ui::mrYes);
    exporta({{QStringLiteral("Excel"), arquivo(QStringLiteral("p.xlsx"))}});
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                                    "Verifique se algum destes softwares estão instalado!"));
    EXPECT_EQ(seam.messages[1].type, ui::MsgDlgType::Warning);
}

TEST_F(ExportDialog, BothFormatsFromOneShowingOfTheDialog) {
    seam.AnswerMessage(ui::mrNo);
    // The second step shows that a finished export leaves the dialog usable: the format changes
    // from Excel to PDF and the name a becomes a.pdf beside the workbook.
    exporta({{QStringLiteral("Excel"), arquivo(QStringLiteral("a.xlsx"))},
             {QStringLiteral("PDF"), arquivo(QStringLiteral("a"))}});
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("a.xlsx"))));
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("a.pdf"))));
}

TEST_F(FormsReport, OlderWorkbookExportTakesTheFirstColumnsAndAsksBeforeReplacing) {
    Pecuaristas dados;
    // A name made of digits, to see that the export goes by the field's type: turned into a number
    // it would lose its zeros and become 123.
    dados.linha(3, QStringLiteral("00123"), 1, QDate(2024, 1, 2));
    auto tela = cria<TF_Print_Form5>();
    const QString caminho = arquivo(QStringLiteral("antiga.xlsx"));
    // The last argument limits the export to the first two columns, CODIGO and NOME, so VALOR must
    // not appear anywhere among the texts.
    tela->exportar_excel(&dados.tabela, caminho, 2);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Relatório exportado com sucesso")));
    const QString textos = reporttest::zipPart(caminho, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_THAT(textos.toStdString(), HasSubstr("Código"));
    EXPECT_THAT(textos.toStdString(), HasSubstr("NOME"));
    EXPECT_THAT(textos.toStdString(), Not(HasSubstr("VALOR")));
    // A code kept as text keeps its zeros.
    EXPECT_THAT(textos.toStdString(), HasSubstr("00123"));

    seam.messages.clear();
    seam.AnswerMessage(ui::mrNo);
    tela->exportar_excel(&dados.tabela, caminho, 0);
    EXPECT_THAT(seam.Texts(),
                ElementsAre(QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?")));
    // After the refusal the workbook on disk must still be the first one, recognised by its
    // missing VALOR column.
    EXPECT_THAT(reporttest::zipPart(caminho, QStringLiteral("xl/sharedStrings.xml")).toStdString(), Not(HasSubstr("VALOR")));
}

// ---- The preview window ------------------------------------------------------------------

TEST_F(FormsReport, PreviewOpensThroughTheSeamAndPagesForwardAndBack) {
    Pecuaristas dados(150);
    Grade grade(&dados.fonte);
    grade.colunasUsuais();
    auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("Listagem Pecuaristas"));
    auto tela = cria<TF_Print_Form5>();

    struct Passo {
        const char* acao;
        int pagina;
    };
    QStringList vistos;
    seam.OnShowModal([&](QWidget& janela) {
        auto& preview = dynamic_cast<TF_Preview&>(janela);
        // The global pointer must already lead to this window while it's shown, and must be null
        // once Preview() returns.
        EXPECT_EQ(F_Preview, &preview);
        EXPECT_EQ(preview.Caption(), QStringLiteral("Visualização"));
        EXPECT_EQ(preview.ppViewer1->pageCount(), 3);
        EXPECT_EQ(preview.ppViewer1->currentPage(), 1);
        EXPECT_EQ(preview.NumEdit1->Value(), 1);
        EXPECT_EQ(preview.L_Status->Caption(), QStringLiteral("Página 1 de 3"));
        EXPECT_EQ(preview.AdrockComboBox1->Text(), QStringLiteral("Largura da Página"));
        if (const QString pasta_ = pastaDeTelas(); !pasta_.isEmpty())
            ui::SaveScreenshot(preview, pasta_ + QStringLiteral("/preview_listagem.png"));

        // Each entry is an action and the page it must lead to. The order is part of the test,
        // since each action starts from the page the last one left: 2, 3, 3, 2, 1, 1 for the
        // buttons, then 3, 1, 3 for the keyboard. The repeated 3 and 1 are the ends, where going
        // further must do nothing.
        const std::pair<std::function<void()>, Passo> passos[] = {
            {[&] { preview.SpeedButton5->Click(); }, {"próxima", 2}},
            {[&] { preview.SpeedButton6->Click(); }, {"última", 3}},
            {[&] { preview.SpeedButton5->Click(); }, {"próxima na última", 3}},
            {[&] { preview.SpeedButton4->Click(); }, {"anterior", 2}},
            {[&] { preview.SpeedButton3->Click(); }, {"primeira", 1}},
            {[&] { preview.SpeedButton4->Click(); }, {"anterior na primeira", 1}},
            {[&] {
                 preview.NumEdit1->SetFocus();
                 // The box still shows 1. Selecting it makes the typed 3 take its place instead of
                 // being added to it.
                 preview.NumEdit1->SelectAll();
                 QTest::keyClicks(preview.NumEdit1, QStringLiteral("3"));
                 QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
             },
             {"página digitada", 3}},
            {[&] {
                 int tecla = ui::VK_HOME;
                 preview.NumEdit1KeyDown(preview.NumEdit1, tecla, ui::ssCtrl);
             },
             {"Ctrl+Home", 1}},
            {[&] {
                 int tecla = ui::VK_END;
                 preview.NumEdit1KeyDown(preview.NumEdit1, tecla, ui::ssCtrl);
             },
             {"Ctrl+End", 3}},
        };
        for (const auto& [acao, passo] : passos) {
            SCOPED_TRACE(passo.acao);
            acao();
            // The viewer, the number box and the status text each show the page in their own way,
            // so all three are checked after every action to catch one that isn't kept up to date.
            EXPECT_EQ(preview.ppViewer1->currentPage(), passo.pagina);
            EXPECT_EQ(preview.NumEdit1->Value(), passo.pagina);
            EXPECT_EQ(preview.L_Status->Caption(), QStringLiteral("Página %1 de 3").arg(passo.pagina));
        }

        preview.AdrockComboBox1->SetItemIndex(5);
        // The change handler is called directly after the item is chosen in code, so the zoom is
        // tested without relying on the combo box to raise the event itself.
        preview.AdrockComboBox1Change(preview.AdrockComboBox1);
        EXPECT_EQ(preview.ppViewer1->zoomPercent(), 50);
        preview.AdrockComboBox1->SetItemIndex(1);
        preview.AdrockComboBox1Change(preview.AdrockComboBox1);
        EXPECT_EQ(preview.ppViewer1->zoomMode(), report::ZoomMode::WholePage);
        // Page 0 is the first page, whatever page the viewer is on; by now it's at the third. The
        // title is kept for a check after the window is gone.
        vistos << preview.ppViewer1->report().pageTexts(0).filter(QStringLiteral("Listagem"));
        preview.B_Sair->Click();
        return static_cast<int>(ui::mrCancel);
    });
    tela->Preview(tela.get(), *listagem);
    EXPECT_EQ(F_Preview, nullptr);
    EXPECT_THAT(seam.shownForms, ElementsAre(QStringLiteral("F_Preview")));
    EXPECT_THAT(vistos, ElementsAre(QStringLiteral("Listagem Pecuaristas")));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(FormsReport, AReportThatFailsIsReportedAndItsPreviewReleased) {
    Pecuaristas dados;
    report::ReportLayout relatorio;
    report::Section& secao = relatorio.addSection(&dados.tabela);
    secao.detail.height = 5;
    // The table has no such field, so the failure comes when the report is prepared for the
    // preview and not while the layout is being built.
    secao.detail.addField(QStringLiteral("NAO_EXISTE"), QRectF(0, 0, 40, 5));
    auto tela = cria<TF_Print_Form5>();
    QString situacao;
    seam.OnShowModal([&](QWidget& janela) {
        situacao = dynamic_cast<TF_Preview&>(janela).L_Status->Caption();
        return static_cast<int>(ui::mrCancel);
    });
    tela->Preview(tela.get(), relatorio);
    // The error must reach the handler and not escape from Preview(), which is why this call needs
    // no EXPECT_THROW. The window is still shown, with a status that says there are no pages.
    EXPECT_THAT(erros, ElementsAre(QStringLiteral("MainTable: campo 'NAO_EXISTE' não encontrado.")));
    EXPECT_EQ(situacao, QStringLiteral("Relatório sem páginas"));
    EXPECT_EQ(F_Preview, nullptr);
}

TEST_F(FormsReport, PicturesOfAListingPageAndItsPdf) {
    const QString pasta_ = pastaDeTelas();
    // These pictures are for people to look at, so the test is skipped unless a folder for them
    // was given.
    if (pasta_.isEmpty()) GTEST_SKIP() << "ORBEX_SCREENS_DIR not set";
    QDir().mkpath(pasta_);
    Pecuaristas dados(60);
    Grade grade(&dados.fonte);
    grade.colunasUsuais();
    // The usual columns end at 520, so this one runs from 530 to 830, which passes 718 and turns
    // the page to landscape. The next would run from 840 to 1100, past 1047, and is left out of
    // the picture.
    grade.coluna("VALOR", "Valor Atualizado", 300);
    grade.coluna("NOME", "Observação", 260);
    auto listagem = listagemDe<TF_Listagem5>(grade.grid, QStringLiteral("Listagem Pecuaristas"));
    listagem->FonteLogotipo = [] {
        QImage logo(300, 90, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it's filled before anything is drawn. The frame
        // starts at 4 and ends at 296 by 86, which leaves 4 pixels around it in the 300 × 90
        // picture.
        logo.fill(Qt::white);
        QPainter pintor(&logo);
        pintor.setPen(QPen(QColor(0, 0, 128), 4));
        pintor.drawRect(4, 4, 292, 82);
        pintor.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
        pintor.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("FRIGOMODELO"));
        return logo;
    };
    const QString pdf = pasta_ + QStringLiteral("/listagem.pdf");
    listagem->ExportaPdf(pdf);
    // Turns the first page alone into a PNG at 80 dots per inch. pdftoppm adds the page number to
    // the prefix it's given, which is where the -1.png checked below comes from.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                       pasta_ + QStringLiteral("/listagem_pdf")});
    EXPECT_TRUE(QFileInfo::exists(pasta_ + QStringLiteral("/listagem_pdf-1.png")));
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs the program outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    // The style is applied before any test creates a window, so that all of them are laid out and
    // pictured with the same look.
    ui::ApplyStyle(aplicacao);
    // Also initialises Google Test. Qt has by now taken its own options out of argc and argv, and
    // the rest, such as a test filter, is read here.
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
