#pragma once
// The tools of the "Özel İşlemler" menus of both main windows. Each runs only with the entry
// right of its menu caption (AracCalistir). Tools of another operating system say that they are
// not available here; nothing is downloaded or started from the shared program folder.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Araclar {

// The caption without its accelerator mark: the text the rights are kept under.
QString SadeBaslik(const QString& menuBasligi);

// The tools' rights are kept under these captions (both windows use them, whatever their menus
// show), listed in the rights grid after the menu trees under the group kAracGrubu.
inline constexpr const char* kAracGrubu = "Özel İşlemler";
const QStringList& AracBasliklari();

// Runs `is` when the user has the entry right of the caption (one of AracBasliklari(), the
// accelerator mark ignored), else shows the refusal.
void AracCalistir(const QString& menuBasligi, const std::function<void()>& is, QWidget* sahip);

// A program of the installation folder (next to the executable), never of the shared program
// folder; empty when there is none.
QString KurulumProgrami(const QString& ad);

// The program folder in the desktop's file manager.
void ProgramKlasorunuAc();
// A terminal in the program folder, or a message that none is installed.
void KomutIstemiAc(QWidget* sahip);
// "Bu işlem bu sistemde kullanılamıyor." (control-panel pages, Word and Excel automation).
void SistemdeYok(QWidget* sahip);
// The network watcher: " Bilgisayarinizda Kurulu Ağ İzleyici Bulunamadı. ".
void AgIzleyicisi(QWidget* sahip);
// "Versiyon Güncelle (Internet'ten)" and "(CD'den)": the program does not update itself, and says
// so at once (no question first): new versions come through the system's package manager.
QString VersiyonGuncelleMetni();
void VersiyonGuncelle(QWidget* sahip);
// The menu list viewer YONETMELIK of the installation folder with USEMAP.RDF of the program
// folder, waited for; a message when it is not installed.
void MenuListesi(QWidget* sahip);

// Word and Excel automation is not available on this system.
bool OPEN_MSWORD();
bool OPEN_EXCEL();

}  // namespace Araclar
