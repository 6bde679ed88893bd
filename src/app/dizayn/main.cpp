// The report designer. Until its design window is built it shows what the payroll program asked
// of it (the hand-over file) and ends when that window is closed.
#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include "common/Durum.h"
#include "common/ekran/ProgramHazirligi.h"
#include "platform/io/Memory.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/io/FileSystem.h"
#include "platform/message/MessageService.h"
#include "shell/rapor/DizaynDosyasi.h"

int main(int argc, char** argv) {
  mvx::io::keepFreedMemory();
  mvx::ui::GuardedApplication app(argc, argv);
  mvx::ui::useDialogBoxes();
  if (!mvx::common::programiHazirla(QStringLiteral("Dizayn"))) return 1;
  const QString klasor = durum().ProgramYolu;

  QString hata;
  const std::optional<DizaynDosyasi::Istek> istek = DizaynDosyasi::Oku(klasor, &hata);
  if (!istek) {
    mvx::ui::error(hata, QStringLiteral("Dizayn"));
    return 1;
  }
  if (!mvx::io::findNoCase(klasor, QStringLiteral("Rapor.mdb"))) {
    mvx::ui::error(QDir::toNativeSeparators(klasor) + QStringLiteral("\\Rapor.mdb dosyası bulunamadı!"),
                   QStringLiteral("Dosya bulunamadı"));
    return 1;
  }

  QWidget pencere;
  pencere.setObjectName(QStringLiteral("frmDizayn"));
  pencere.setWindowTitle(QStringLiteral("Formiks"));
  auto* yerlesim = new QFormLayout(&pencere);
  for (const auto& [etiket, deger] : DizaynDosyasi::Ozet(*istek))
    yerlesim->addRow(etiket + QLatin1Char(':'), new QLabel(deger));
  pencere.show();
  return app.exec();
}
