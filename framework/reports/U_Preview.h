#pragma once

#include "framework/NumEdit.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <memory>

// The report viewer window: page buttons, the page number box, the zoom list and the status
// line over the viewer. The report is generated when the page box first takes the focus in a
// showing, which is as the window opens.
class TF_Preview : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_Preview(QWidget *owner = nullptr);
    ~TF_Preview() override;

    kv::ui::Panel *Panel1;
    kv::ui::SpeedButton *B_Sair;
    kv::ui::SpeedButton *B_Imprime;
    kv::ui::SpeedButton *SpeedButton3;
    kv::ui::SpeedButton *SpeedButton4;
    kv::ui::SpeedButton *SpeedButton5;
    kv::ui::SpeedButton *SpeedButton6;
    kv::ui::Label *Label1;
    TNumEdit *NumEdit1;
    kv::ui::Label *Label2;
    kv::ui::ComboBox *AdrockComboBox1;
    kv::report::ReportViewer *ppViewer1;
    kv::ui::Label *L_Status;
    kv::ui::PopupMenu *PopupMenu1;
    kv::ui::MenuItem *Imprime1;
    kv::ui::MenuItem *IrParaPagina1;
    kv::ui::MenuItem *Zoom1;
    kv::ui::MenuItem *Sair1;

    // Gives the report to the viewer and shows the window modally; returns the modal result.
    int Execute(kv::report::Report &Report);

    void FormShow();
    void B_SairClick();
    void B_ImprimeClick();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // The page box's keys; setting key to 0 consumes it.
    void NumEdit1KeyDown(int &key, Qt::KeyboardModifiers shift);
    void AdrockComboBox1Change();
    void IrParaPagina1Click();
    void Zoom1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void vaiParaPaginaDigitada();

    kv::report::Report *m_report = nullptr;
    std::shared_ptr<kv::report::Document> m_documento;
    bool Executed = false;
};
