/*
 * Copies what a grid shows into an in-memory table and hands that table to the spreadsheet writer.
 * Each visible column gets its type once, and that type decides both the field created for it and
 * the way its cells are copied, so the two agree. The path comes from a save dialog or straight
 * from the caller; an empty path ends the dialog route without a message, and the extension is
 * checked before any row is read.
 */
#include "src/frame/U_ORBEX_Exportacao.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/MemTable.h"
#include "platform/report/ReportError.h"
#include "platform/report/Xlsx.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

namespace {

// Entry c of the list describes field c of the copied table. The column still belongs to the grid,
// so the grid's columns must stay as they are while the copy runs.
struct ExportacaoColuna {
    const ui::TColumn* coluna;
    db::FieldType tipo;
};

// Numbers and dates travel as values; everything else as the text the cell shows.
db::FieldType exportacaoTipo(const ui::TColumn& coluna) {
    const db::Field* campo = coluna.Field();
    // Without a field there is no type to ask for, and a check box column goes as its cell text
    // even over an Integer field.
    if (campo == nullptr || coluna.IsCheckBox()) return db::FieldType::String;
    switch (campo->DataType()) {
    case db::FieldType::Integer:
    case db::FieldType::Float:
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return campo->DataType();
    default:
        return db::FieldType::String;
    }
}

// Reads one display row of the grid's dataset and gives it back, also on failure.
class ExportacaoLinha {
public:
    ExportacaoLinha(const db::DataSet& dados, int linha) : dados_(dados), marca_(dados.BeginViewRow(linha)) {}
    ~ExportacaoLinha() { dados_.EndViewRow(marca_); }
    ExportacaoLinha(const ExportacaoLinha&) = delete;
    ExportacaoLinha& operator=(const ExportacaoLinha&) = delete;

private:
    const db::DataSet& dados_;
    int marca_;
};

// The grid as it shows: its visible columns over its rows, copied into a table of
// their own, so the workbook writer sees exactly the grid's titles, order and formats.
void exportacaoCopiaGrade(ui::TDBGrid& grade, db::MemTable& tabela) {
    std::vector<ExportacaoColuna> colunas;
    for (int i = 0; i < grade.ColumnCount(); ++i) {
        const ui::TColumn* coluna = grade.Columns(i);
        if (!coluna->Visible()) continue;
        colunas.push_back({coluna, exportacaoTipo(*coluna)});
        // The size is read after the push, so names run C1, C2 and so on without gaps: with the
        // second of three columns hidden, grid columns 0 and 2 become C1 and C2.
        tabela.AddFieldDef(QStringLiteral("C%1").arg(colunas.size()), colunas.back().tipo);
    }
    tabela.CreateDataSet();
    for (size_t c = 0; c < colunas.size(); ++c) {
        db::Field& destino = tabela.Fields(static_cast<int>(c));
        const ui::TColumn& coluna = *colunas[c].coluna;
        destino.DisplayLabel = coluna.TitleCaption();
        const db::Field* origem = coluna.Field();
        destino.DisplayFormat = !coluna.DisplayFormat().isEmpty() ? coluna.DisplayFormat()
                                : origem != nullptr                ? origem->DisplayFormat
                                                                   : QString();
    }

    const db::DataSet* dados = grade.DataSet();
    // The fields and titles are already in place here, so a closed or absent dataset gives a table
    // with columns and no rows.
    if (dados == nullptr || !dados->Active()) return;
    const int linhas = grade.RowCount();
    for (int linha = 0; linha < linhas; ++linha) {
        // Opened anew in each pass: the values copied below are read from this row, and it is
        // given back before the next one begins.
        ExportacaoLinha leitura(*dados, linha);
        tabela.Append();
        for (size_t c = 0; c < colunas.size(); ++c) {
            const ui::TColumn& coluna = *colunas[c].coluna;
            const db::Field* origem = coluna.Field();
            // A null is left unset in the appended row, so an empty number is not copied as 0.
            if (origem == nullptr || origem->IsNull()) continue;
            db::Field& destino = tabela.Fields(static_cast<int>(c));
            switch (colunas[c].tipo) {
            case db::FieldType::Integer: destino.SetAsInteger(origem->AsInteger()); break;
            case db::FieldType::Float: destino.SetAsFloat(origem->AsFloat()); break;
            case db::FieldType::Date:
            case db::FieldType::DateTime: destino.SetAsDateTime(origem->AsDateTime()); break;
            default: destino.SetAsString(coluna.CellText()); break;
            }
        }
        tabela.Post();
    }
}

}  // namespace

QString EscolheArquivoExportacao() {
    ui::FileDialogOptions opcoes;
    opcoes.title = QStringLiteral("Exportar dados do grid");
    opcoes.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    // A name typed without an extension becomes a workbook, not a file the export
    // would refuse.
    opcoes.defaultExt = QStringLiteral("xlsx");
    const QString arquivo = ui::SaveFileDialog(opcoes);
    if (arquivo.isEmpty()) return {};
    if (QFile::exists(arquivo) &&
        ui::MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) == ui::mrNo)
        return {};
    return arquivo;
}

void ExportaGradeParaArquivo(ui::TDBGrid& G, const QString& arquivo) {
    // The suffix is what follows the last dot, so "a.b.xlsx" gives XLSX, and the upper case makes
    // ".xls" and ".XLS" equal.
    const QString extensao = QFileInfo(arquivo).suffix().toUpper();
    if (extensao != QLatin1String("XLS") && extensao != QLatin1String("XLSX"))
        throw report::EReportError(QStringLiteral("Extensão de arquivo não suportada!"));
    db::MemTable tabela;
    tabela.Name = G.Name();
    exportacaoCopiaGrade(G, tabela);
    report::exportDataSetToSpreadsheet(tabela, arquivo);
}

void ExportaGridExcel(ui::TDBGrid& G) {
    const QString arquivo = EscolheArquivoExportacao();
    if (arquivo.isEmpty()) return;
    ExportaGradeParaArquivo(G, arquivo);
    // Reached only when the export raised nothing.
    ui::MessageDlg(QStringLiteral("Exportação do grid concluída."), ui::MsgDlgType::Information, ui::mbOK);
}
