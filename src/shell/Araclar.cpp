/*
 * Runs the entries of a tools menu: opening the program folder, a command prompt or the menu-list
 * program, and messages for what this system does not offer. AracCalistir is the gate: it reduces
 * the caption to plain text, looks up the active user's rights under it and runs the action it was
 * given only if entry is granted. The tool functions check no rights themselves, so a menu handler
 * has to pass them through that gate. User, database and program path come from the shared durum()
 * state.
 */
#include "shell/Araclar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/Dosyalar.h"
#include "common/ekran/DosyaIslemleri.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"
#include "shell/EkranAcici.h"
#include "shell/Haklar.h"

namespace Araclar {

// Removes every ampersand, not just the first, and then the outer spaces: " &Yazıcı Ekle" becomes
// "Yazıcı Ekle". The rights lookup uses this text as its key, so a change here changes which
// rights are found.
QString SadeBaslik(const QString& menuBasligi) {
  QString s = menuBasligi;
  s.remove(u'&');
  return s.trimmed();
}

const QStringList& AracBasliklari() {
  static const QStringList basliklar{
      QStringLiteral("Versiyon Güncelle (Internet'ten)"), QStringLiteral("Versiyon Güncelle (CD'den)"),
      QStringLiteral("Windows Gezgini"),  QStringLiteral("MS WORD"),
      QStringLiteral("EXCEL"),            QStringLiteral("MS-DOS Komut İstemi"),
      QStringLiteral("Yazıcı Ekle"),      QStringLiteral("Tarih ve Saat"),
      QStringLiteral("Bölgesel Ayarlar"), QStringLiteral("Ağ İzleyicisi"),
      QStringLiteral("Menu Listesi")};
  return basliklar;
}

// `is` must hold a callable, since calling an empty std::function throws. It runs synchronously,
// before this function returns.
void AracCalistir(const QString& menuBasligi, const std::function<void()>& is, QWidget* sahip) {
  const QString baslik = SadeBaslik(menuBasligi);
  const EkranHaklari haklar = Haklar::MenuHaklari(durum().SabitDb, durum().AktifKullanici, baslik);
  if (!haklar.giris) {
    Kabuk::GirisHakkiYokMesaji(baslik, sahip);
    return;
  }
  is();
}

QString KurulumProgrami(const QString& ad) {
  const QDir klasor(QCoreApplication::applicationDirPath());
  // The spellings matter where file names are case-sensitive. For YONETMELIK the order is
  // YONETMELIK, YONETMELIK.exe, YONETMELIK.EXE, yonetmelik; the first executable file wins, and a
  // folder of that name is passed over.
  for (const QString& aday : {ad, ad + QStringLiteral(".exe"), ad + QStringLiteral(".EXE"), ad.toLower()}) {
    const QFileInfo bilgi(klasor.filePath(aday));
    if (bilgi.isFile() && bilgi.isExecutable()) return bilgi.absoluteFilePath();
  }
  return {};
}

void ProgramKlasorunuAc() { mvx::io::openWithDesktop(durum().ProgramYolu); }

void KomutIstemiAc(QWidget* sahip) {
#ifdef Q_OS_WIN
  const QString program = QStandardPaths::findExecutable(QStringLiteral("cmd.exe"));
#else
  const QString program = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
#endif
  // findExecutable gives an empty string when nothing is found; testing that first keeps
  // startProgram from being called without a program.
  if (program.isEmpty() || !mvx::io::startProgram(program, {}, durum().ProgramYolu))
    mvx::ui::showMessage(
        {QStringLiteral("Bu bilgisayarda kurulu bir komut istemi bulunamadı."), {}, mvx::ui::Icon::Warning}, sahip);
}

void SistemdeYok(QWidget* sahip) {
  mvx::ui::showMessage({QStringLiteral("Bu işlem bu sistemde kullanılamıyor."), {}, mvx::ui::Icon::Information}, sahip);
}

void AgIzleyicisi(QWidget* sahip) {
  mvx::ui::showMessage(
      {QStringLiteral(" Bilgisayarinizda Kurulu Ağ İzleyici Bulunamadı. "), {}, mvx::ui::Icon::Warning}, sahip);
}

QString VersiyonGuncelleMetni() {
  return QStringLiteral("Programın güncellenmesi bu sistemde kullanılamıyor.") + u'\n' +
         QStringLiteral("Programın yeni sürümleri sistemin paket yöneticisi ile kurulur.");
}

void VersiyonGuncelle(QWidget* sahip) {
  // No program is fetched or run from here, from the Internet or from a CD: saying so at once
  // spares the officer a question whose Yes could lead nowhere.
  mvx::ui::showMessage({VersiyonGuncelleMetni(), Module_Ortak::ProgramAdi(), mvx::ui::Icon::Information}, sahip);
}

void MenuListesi(QWidget* sahip) {
  const QString program = KurulumProgrami(QStringLiteral("YONETMELIK"));
  if (program.isEmpty()) {
    mvx::ui::showMessage({QStringLiteral("Menü listesi programı (YONETMELIK) bulunamadı."), {}, mvx::ui::Icon::Warning},
                         sahip);
    return;
  }
  // The program is looked for beside the running executable, but its data file under ProgramYolu,
  // which need not be the same folder.
  INFRA::ShellAndWait(program, {durum().ProgramYolu + QStringLiteral("/USEMAP.RDF")}, nullptr);
}

// Starts nothing and reports false on every call, as does OPEN_EXCEL, so callers need a path for
// false.
bool OPEN_MSWORD() { return false; }
bool OPEN_EXCEL() { return false; }

}  // namespace Araclar
