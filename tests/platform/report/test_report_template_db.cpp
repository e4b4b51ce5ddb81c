#include "platform/report/ReportTemplate.h"

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/report/ReportError.h"
#include "tests/support/TestDatabase.h"

namespace {

report::ReportLayout receiptLayout(const QString& name, const QString& title) {
    report::ReportLayout layout;
    layout.name = name;
    layout.title = title;
    layout.copiesPerPage = 2;
    layout.pageHeader.height = 20;
    layout.pageHeader.addLabel(title, {0, 0, 190, 8}).bold();
    report::Section& section = layout.addSection(nullptr);
    section.dataSetName = QStringLiteral("Q_AcertoFormaPagamento");
    section.detail.height = 30;
    section.detail.addField(QStringLiteral("VALOR"), {150, 0, 40, 6}, QStringLiteral("#,##0.00"));
    return layout;
}

class ReportTemplateDb : public ::testing::Test {
protected:
    void SetUp() override { session = tdb.openSession(); }
    testsupport::TestDatabase tdb;
    std::unique_ptr<db::Database> session;
};

TEST_F(ReportTemplateDb, ASavedTemplateLoadsBackWhole) {
    const report::ReportLayout layout = receiptLayout(QStringLiteral("RECIBO_ACERTO"), QStringLiteral("Recibo"));
    report::saveTemplate(*session, layout);
    const report::ReportLayout loaded = report::loadTemplate(*session, QStringLiteral("RECIBO_ACERTO"));
    EXPECT_EQ(report::layoutToJson(loaded), report::layoutToJson(layout));
    EXPECT_EQ(tdb.scalar(QStringLiteral("select usuario_alteracao from orbex.relatorio_modelo where nome = 'RECIBO_ACERTO'")),
              QVariant(QStringLiteral("OPERADOR")));
}

TEST_F(ReportTemplateDb, SavingAgainReplacesTheTemplateOfThatName) {
    report::saveTemplate(*session, receiptLayout(QStringLiteral("RECIBO_ACERTO"), QStringLiteral("Recibo")));
    report::saveTemplate(*session, receiptLayout(QStringLiteral("RECIBO_ACERTO"), QStringLiteral("Recibo 2ª versão")));
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from orbex.relatorio_modelo")), QVariant(qlonglong(1)));
    EXPECT_EQ(report::loadTemplate(*session, QStringLiteral("RECIBO_ACERTO")).title, QStringLiteral("Recibo 2ª versão"));
}

TEST_F(ReportTemplateDb, NamesFromDataAreBoundNotPasted) {
    const QString hostile = QStringLiteral("O'Brien\"; delete from orbex.relatorio_modelo; -- \\ ção");
    report::saveTemplate(*session, receiptLayout(QStringLiteral("OUTRO"), QStringLiteral("Outro")));
    report::saveTemplate(*session, receiptLayout(hostile, QStringLiteral("Hostil")));
    EXPECT_EQ(report::loadTemplate(*session, hostile).title, QStringLiteral("Hostil"));
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from orbex.relatorio_modelo")), QVariant(qlonglong(2)));
}

TEST_F(ReportTemplateDb, AMissingTemplateIsReportedByName) {
    try {
        report::loadTemplate(*session, QStringLiteral("NAO_EXISTE"));
        FAIL() << "expected a failure";
    } catch (const report::EReportError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Modelo de relatório \"NAO_EXISTE\" não encontrado."));
    }
}

TEST_F(ReportTemplateDb, AnUnnamedLayoutIsNotSaved) {
    EXPECT_THROW(report::saveTemplate(*session, receiptLayout(QStringLiteral("  "), QStringLiteral("x"))),
                 report::EReportError);
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from orbex.relatorio_modelo")), QVariant(qlonglong(0)));
}

}  // namespace
