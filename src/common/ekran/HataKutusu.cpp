#include "common/ekran/HataKutusu.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/Hata.h"
#include "platform/ui/BusyCursor.h"
#include "platform/message/MessageService.h"

namespace {

QString programAdi() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

mvx::ui::Answer kutuyuGoster(long hataNo, const QString& aciklama, const QString& rutinAdi) {
  genelmodule::CursorDefault();
  mvx::ui::MessageRequest istek;
  istek.text = Module_Ortak::GenelHataMetni(hataNo, aciklama, rutinAdi);
  istek.title = QStringLiteral("Genel HATA");
  istek.icon = mvx::ui::Icon::Critical;
  istek.buttons = mvx::ui::Buttons::OkCancel;
  istek.defaultAnswer = mvx::ui::Answer::Ok;
  return mvx::ui::showMessage(istek);
}

// The routine an IsHatasi names wins over the caller's: it says where the work failed.
QString hataninRutini(const std::exception& hata, const QString& rutinAdi) {
  if (const auto* is = dynamic_cast<const IsHatasi*>(&hata); is && !is->rutin().isEmpty()) return is->rutin();
  return rutinAdi;
}

}  // namespace

namespace Module_Ortak {

QString GenelHataMetni(long hataNo, const QString& aciklama, const QString& rutinAdi) {
  const QString satirSonu = QStringLiteral("\r\n");
  return QStringLiteral(" Beklenmeyen Hata !!! ") + satirSonu + satirSonu +
         QStringLiteral(" Program Adi    : ") + programAdi() + satirSonu +
         QStringLiteral(" Rutin Adi      : ") + rutinAdi + satirSonu +
         QStringLiteral(" Hata Kodu      : ") + QString::number(hataNo) + satirSonu +
         QStringLiteral(" Hata Aciklamasi: ") + satirSonu + aciklama + satirSonu;
}

void GenelHata(long hataNo, const QString& aciklama, const QString& rutinAdi) {
  kutuyuGoster(hataNo, aciklama, rutinAdi);
  mvx::ui::endProgramNow(1);
}

void GenelHata(long hataNo, const QString& aciklama, const QString& rutinAdi, const QVariant&) {
  if (kutuyuGoster(hataNo, aciklama, rutinAdi) != mvx::ui::Answer::Ok) mvx::ui::endProgramNow(1);
}

void GenelHata(const std::exception& hata, const QString& rutinAdi) {
  // A foreseen refusal (another user at work on a file, the numbers moved under the screen) is
  // said as what it is, without a code or a routine; the caller still cannot go on.
  if (OngorulenRet(hata)) {
    genelmodule::CursorDefault();
    mvx::ui::warning(HataMetni(hata), QStringLiteral("Uyarı"));
    mvx::ui::endProgramNow(1);
  }
  GenelHata(HataKodu(hata), HataMetni(hata), hataninRutini(hata, rutinAdi));
}

void GenelHata(const std::exception& hata, const QString& rutinAdi, const QVariant& devam) {
  // A foreseen refusal (nothing written, the numbers moved under the screen) is no unexpected
  // error: a warning, and nothing offers to end the program.
  if (OngorulenRet(hata)) {
    mvx::ui::warning(HataMetni(hata), QStringLiteral("Uyarı"));
    return;
  }
  GenelHata(HataKodu(hata), HataMetni(hata), hataninRutini(hata, rutinAdi), devam);
}

}  // namespace Module_Ortak

namespace genelmodule {
void CursorHourglass() { mvx::ui::setHourglass(); }
void CursorDefault() { mvx::ui::setDefaultArrow(); }
}  // namespace genelmodule
