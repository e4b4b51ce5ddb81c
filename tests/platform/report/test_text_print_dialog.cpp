#include "platform/report/TextPrintDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>

#include "platform/report/RDprint.h"
#include "platform/ui/Dialogs.h"

namespace {

TEST(TextPrintDialog, TheChoiceGoesToTheComponent) {
    ui::ScriptedSeam seam;
    QStringList offered;
    seam.OnShowModal([&](QWidget& dialog) {
        auto* queue = dialog.findChild<QComboBox*>(QStringLiteral("CB_Impressora"));
        for (int i = 0; i < queue->count(); ++i) offered << queue->itemText(i);
        EXPECT_EQ(queue->currentText(), QStringLiteral("EPSON_LX300"));  // the component's queue comes chosen
        queue->setCurrentIndex(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("SE_Copias"))->setValue(3);
        return int(ui::mrOk);
    });
    report::TRDprint printer;
    printer.Impressora = QStringLiteral("EPSON_LX300");
    EXPECT_TRUE(report::runTextPrintDialog(printer, {QStringLiteral("HP_Laser"), QStringLiteral("EPSON_LX300"),
                                                     QStringLiteral("OKI_Microline")}));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("HP_Laser"), QStringLiteral("EPSON_LX300"), QStringLiteral("OKI_Microline")}));
    EXPECT_EQ(printer.Impressora, QStringLiteral("OKI_Microline"));
    EXPECT_EQ(printer.Copias, 3);
    EXPECT_EQ(seam.shownForms, std::vector<QString>{QStringLiteral("TextPrintDialog")});
}

TEST(TextPrintDialog, CancellingChangesNothing) {
    ui::ScriptedSeam seam;
    seam.OnShowModal([](QWidget& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("CB_Impressora"))->setCurrentIndex(1);
        return int(ui::mrCancel);
    });
    report::TRDprint printer;
    printer.Impressora = QStringLiteral("A");
    EXPECT_FALSE(report::runTextPrintDialog(printer, {QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(printer.Impressora, QStringLiteral("A"));
    EXPECT_EQ(printer.Copias, 1);
}

TEST(TextPrintDialog, WithoutPrintersTheUserIsTold) {
    ui::ScriptedSeam seam;
    report::TRDprint printer;
    EXPECT_FALSE(report::runTextPrintDialog(printer, {}));
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Nenhuma impressora está instalada neste computador.")});
    EXPECT_TRUE(seam.shownForms.empty());
}

}  // namespace
