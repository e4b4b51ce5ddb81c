// Export of a grid to a spreadsheet: the file chosen through the scripted seam, the
// workbook read back with unzip, and the refusals (an unknown extension, an .xls with
// no converter on this machine).

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/data/Field.h"
#include "platform/data/MemTable.h"
#include "platform/report/ReportError.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_ORBEX_Exportacao.h"
#include "tests/platform/report/ReportTestSupport.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A grid of weighings: ticket, farm, net weight ("#,##0.0") and date, plus an internal
// id the grid keeps hidden.
class ExportaGrid : public ::testing::Test {
protected:
    // Fields must be defined before CreateDataSet, and PESO's format is set afterwards, on the
    // field that call produced. The two rows carry distinct ids, tickets, weights and dates, so a
    // check can tell which record a cell came from.
    void SetUp() override {
        tabela.AddFieldDef(QStringLiteral("ID_INTERNO"), db::FieldType::Integer);
        tabela.AddFieldDef(QStringLiteral("TICKET"), db::FieldType::String, 10);
        tabela.AddFieldDef(QStringLiteral("FAZENDA"), db::FieldType::String, 60);
        tabela.AddFieldDef(QStringLiteral("PESO"), db::FieldType::Float);
        tabela.AddFieldDef(QStringLiteral("DATA"), db::FieldType::Date);
        tabela.CreateDataSet();
        tabela.FieldByName(QStringLiteral("PESO")).DisplayFormat = QStringLiteral("#,##0.0");
        linha(901, QStringLiteral("000123"), QStringLiteral("Fazenda Três Marias"), 18250.5, QDate(2024, 3, 5));
        linha(902, QStringLiteral("000124"), QStringLiteral("Estância São Pedro"), 9100, QDate(2024, 3, 6));

        // The columns are added in another order than the fields: DATA is the last field but the
        // first column. An export that followed the table instead of the grid would put the wrong
        // title first and the wrong values in cells A2 and D2.
        grid = new ui::TDBGrid(&janela, QStringLiteral("DBGrid1"));
        grid->SetDataSource(&fonte);
        grid->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data Pesagem"), 80);
        grid->AddColumn(QStringLiteral("TICKET"), QStringLiteral("Ticket"), 60);
        grid->AddColumn(QStringLiteral("FAZENDA"), QStringLiteral("Propriedade"), 200);
        grid->AddColumn(QStringLiteral("PESO"), QStringLiteral("Peso Líquido"), 90);
        // The hidden column is still part of the grid, so the export has to test visibility itself
        // rather than write each column it finds.
        grid->AddColumn(QStringLiteral("ID_INTERNO"), QStringLiteral("Id"), 40)->SetVisible(false);
    }
    // Append opens a new record and Post stores it; the field values have to be set between the
    // two.
    void linha(int id, const QString& ticket, const QString& fazenda, double peso, const QDate& data) {
        tabela.Append();
        tabela.FieldByName(QStringLiteral("ID_INTERNO")).SetAsInteger(id);
        tabela.FieldByName(QStringLiteral("TICKET")).SetAsString(ticket);
        tabela.FieldByName(QStringLiteral("FAZENDA")).SetAsString(fazenda);
        tabela.FieldByName(QStringLiteral("PESO")).SetAsFloat(peso);
        tabela.FieldByName(QStringLiteral("DATA")).SetAsDate(data);
        tabela.Post();
    }
    // Builds a path inside the temporary directory without creating the file.
    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }
    // Hidden files are listed too, so a leftover whose name starts with a dot also counts as
    // something left behind.
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
    // Looks for either program name on the PATH. The .xls refusal can be expected only where both
    // are missing.
    static bool temConversor() {
        return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ||
               !QStandardPaths::findExecutable(QStringLiteral("libreoffice")).isEmpty();
    }

    // The directory starts empty for each test and is removed with the fixture, which is what lets
    // a test demand that no file at all exists.
    QTemporaryDir pasta;
    // Answers the dialogs in place of a user and records them, so answers must be queued before
    // the code under test runs.
    ui::ScriptedSeam seam;
    db::MemTable tabela;
    // Declared after tabela because it holds the table's address: the table is constructed first
    // and destroyed last.
    db::DataSource fonte{&tabela};
    ui::TForm janela{nullptr, QStringLiteral("F_Pesagens")};
    ui::TDBGrid* grid = nullptr;
};

TEST_F(ExportaGrid, TheSaveDialogOffersBothWorkbookFormats) {
    // An empty name plays the user who cancels the dialog.
    seam.AnswerFile(QString());
    EXPECT_TRUE(EscolheArquivoExportacao().isEmpty());
    // Stops the test here when the count is wrong, since the next lines index the first entry.
    ASSERT_EQ(seam.fileDialogs.size(), 1u);
    EXPECT_EQ(seam.fileDialogs[0].title, QStringLiteral("Exportar dados do grid"));
    EXPECT_EQ(seam.fileDialogs[0].filter, QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
    EXPECT_TRUE(seam.fileDialogs[0].save);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(ExportaGrid, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    const QString existente = arquivo(QStringLiteral("pesagens.xlsx"));
    QFile antigo(existente);
    // Opening for writing creates an empty file, and its existence is enough to bring up the
    // question.
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();
    struct Caso {
        const char* nome;
        int resposta;
        QString escolhido;
    };
    // A "No" gives the same empty result as a cancelled dialog. The second round is asked again
    // because the first one left the file in place.
    for (const Caso& caso : {Caso{"Não", ui::mrNo, QString()}, Caso{"Sim", ui::mrYes, existente}}) {
        SCOPED_TRACE(caso.nome);
        // Messages pile up across rounds; without this the second round would count two.
        seam.messages.clear();
        seam.AnswerFile(existente);
        seam.AnswerMessage(caso.resposta);
        EXPECT_EQ(EscolheArquivoExportacao(), caso.escolhido);
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Confirmation);
    }
}

TEST_F(ExportaGrid, TheWorkbookHoldsTheVisibleColumnsInTheGridsOrder) {
    // The user stands on the second weighing.
    tabela.Last();
    // The upper-case extension also checks that the format is recognised whatever its case.
    const QString destino = arquivo(QStringLiteral("PESAGENS.XLSX"));
    seam.AnswerFile(destino);
    ExportaGridExcel(*grid);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Exportação do grid concluída.")));

    // Text cells are kept in the shared strings part and numbers in the sheet itself, so titles
    // and tickets are sought in one and weights and dates in the other.
    const QString textos = reporttest::zipPart(destino, QStringLiteral("xl/sharedStrings.xml"));
    const QString planilha = reporttest::zipPart(destino, QStringLiteral("xl/worksheets/sheet1.xml"));
    // Titles in the grid's order: date, ticket, farm, weight; the hidden id is not there.
    const qsizetype data = textos.indexOf(QStringLiteral("Data Pesagem"));
    const qsizetype ticket = textos.indexOf(QStringLiteral("Ticket"));
    const qsizetype propriedade = textos.indexOf(QStringLiteral("Propriedade"));
    const qsizetype peso = textos.indexOf(QStringLiteral("Peso Líquido"));
    // Testing the first position against zero is enough: a later title that is missing gives -1
    // and breaks the chain of comparisons.
    EXPECT_TRUE(data >= 0 && data < ticket && ticket < propriedade && propriedade < peso) << textos.toStdString();
    // The angle brackets make this match a whole text, not the letters "Id" inside a longer one.
    EXPECT_THAT(textos.toStdString(), Not(HasSubstr(">Id<")));
    EXPECT_THAT(planilha.toStdString(), Not(HasSubstr("<v>901</v>")));
    // The ticket stays text with its zeros; weights and dates are values (5 March 2024
    // is day 45356 of Excel's calendar).
    EXPECT_THAT(textos.toStdString(), HasSubstr("000123"));
    EXPECT_THAT(textos.toStdString(), HasSubstr("Fazenda Três Marias"));
    // Row 1 holds the titles, so the first weighing is row 2. The pattern lets the cell carry
    // other attributes, such as a style.
    EXPECT_TRUE(planilha.contains(QRegularExpression(QStringLiteral("<c r=\"A2\"[^>]*><v>45356</v>"))));
    EXPECT_TRUE(planilha.contains(QRegularExpression(QStringLiteral("<c r=\"D2\"[^>]*><v>18250.5</v>"))));
    // The stored value is 9100, not the displayed text with its separator and decimal; the display
    // format travels in the styles part.
    EXPECT_TRUE(planilha.contains(QRegularExpression(QStringLiteral("<c r=\"D3\"[^>]*><v>9100</v>"))));
    EXPECT_THAT(reporttest::zipPart(destino, QStringLiteral("xl/styles.xml")).toStdString(), HasSubstr("#,##0.0"));
    // The grid stays on the row the user was on.
    EXPECT_EQ(tabela.RecNo(), 2);
}

TEST_F(ExportaGrid, ARefusedFileLeavesNothingBehind) {
    struct Caso {
        const char* nome;
        const char* arquivo;
        const char* mensagem;
        // True for a case that holds only on a machine without a converter; it is skipped
        // elsewhere.
        bool exigeSemConversor;
    };
    const Caso casos[] = {
        {"extensão desconhecida", "pesagens.csv", "Extensão de arquivo não suportada!", false},
        {"sem extensão", "pesagens", "Extensão de arquivo não suportada!", false},
        {"xls sem conversor", "pesagens.xls", "Salve a planilha no formato .xlsx.", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.exigeSemConversor && temConversor()) continue;
        seam.messages.clear();
        seam.AnswerFile(arquivo(QString::fromLatin1(caso.arquivo)));
        try {
            ExportaGridExcel(*grid);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "the export should have been refused";
        } catch (const report::EReportError& erro) {
            EXPECT_THAT(erro.message().toStdString(), HasSubstr(caso.mensagem));
        }
        // A refusal reaches the caller as an exception alone, with no message box on top of it.
        EXPECT_TRUE(seam.messages.empty());
        EXPECT_TRUE(arquivos().isEmpty());
    }
}

TEST_F(ExportaGrid, ACancelledDialogExportsNothing) {
    seam.AnswerFile(QString());
    // Cancelling is not an error: the call returns normally, without the completion message.
    ExportaGridExcel(*grid);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(arquivos().isEmpty());
}

TEST_F(ExportaGrid, AnEmptyGridExportsItsTitles) {
    // Removes the rows but keeps the fields and the grid's columns, so the titles can still be
    // written.
    tabela.EmptyDataSet();
    const QString destino = arquivo(QStringLiteral("vazia.xlsx"));
    // This entry point takes the path directly, so no dialog answer is scripted.
    ExportaGradeParaArquivo(*grid, destino);
    const QString planilha = reporttest::zipPart(destino, QStringLiteral("xl/worksheets/sheet1.xml"));
    // The trailing space keeps other elements whose names begin with "row" out of the count; the
    // one match is the title row.
    EXPECT_EQ(planilha.count(QStringLiteral("<row ")), 1);
    EXPECT_THAT(reporttest::zipPart(destino, QStringLiteral("xl/sharedStrings.xml")).toStdString(),
                HasSubstr("Peso Líquido"));
}

}  // namespace
