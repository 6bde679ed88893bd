#pragma once
// Free letters: rich-text files "<name>.RPR" in the program folder, written once with field
// markers "{n}" (n the position of a column of Personel_Genel, 0 for the first) and merged for each
// chosen person with that person's values of the month.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

class QTextDocument;

namespace mvx::serbest {

struct Isaret {
  int konum = 0;  // position of "{" in the plain text
  QString ic;     // the text between the braces
  int uzunluk = 0;
  friend bool operator==(const Isaret&, const Isaret&) = default;
};

// The markers of a text in order. The scan stops at a "{" never closed and at an empty pair "{}".
QList<Isaret> isaretleriTara(const QString& metin);

// The marker of column `sutun`: two digits at least ("{05}", "{137}").
QString isaretMetni(int sutun);

// The plain text with its markers replaced from left to right by the values of `satir` (the
// person's Personel_Genel row in column order) in their regional text form; Null gives nothing.
// A marker that is no whole number or names no column stays as written. At most `enCok` markers
// are replaced (-1: all the scan finds).
QString birlestir(const QString& metin, const QVariantList& satir, int enCok = -1);

// The same on a formatted document: each value takes the format of the marker it replaces.
// Returns the [start, end) positions of the inserted values.
std::vector<std::pair<int, int>> belgeyiBirlestir(QTextDocument& belge, const QVariantList& satir);

// The columns of Personel_Genel in order (the field list and the menu of the editor).
QStringList personelSutunlari(const db::Database& bordro);
// The person's row of month `ay` in column order; empty when there is none.
QVariantList personelSatiri(const db::Database& bordro, int ay, qint64 siraNo);
// The editor's preview row: the first row of Personel_Genel by number and month, in column order;
// empty when the table has none.
QVariantList onizlemeSatiri(const db::Database& bordro);

// A row of the person grid of the printing panel.
struct MektupKisisi {
  qint64 no = 0;
  QString adSoyad;      // Per_Ad Per_Soyad
  QString saymanlikNo;  // Per_Saymanlik_Personel_Karti, blanks before it up to 15 characters
  QString soyadAd;      // trimmed surname, trimmed first name
  QString gorevYeri;
};
// The persons of the month whose name is not empty, by number.
QList<MektupKisisi> mektupKisileri(const db::Database& bordro, int ay);
enum class MektupSirasi { AdSoyad, SaymanlikNo, SoyadAd, PersonelNo, GorevYeri };
void sirala(QList<MektupKisisi>& kisiler, MektupSirasi sira);
// Rows `bas` to `bit` (1-based) of `n` ticked, the others not; nullopt (no change) when the end
// lies before the start.
std::optional<std::vector<bool>> araligiIsaretle(int n, int bas, int bit);

// Why a letter name cannot be used: a path ("/", "\", ".."), a control character or a leading dot.
std::optional<QString> mektupAdiHatasi(const QString& ad);
// The letters of the folder: files ending in ".RPR" in any letter case, named without it, in
// Turkish order.
QStringList mektupAdlari(const QString& klasor);
// The letter's file: an existing one found without regard to letter case, else "<name>.RPR".
QString mektupDosyasi(const QString& klasor, const QString& ad);

inline const QString kMektupSilinemedi = QStringLiteral("Mektup Silinemedi");

// Saves the document as the letter (atomically); needs the write right. nullopt when saved.
std::optional<QString> mektupKaydet(const QString& klasor, const QString& ad, const QTextDocument& belge,
                                    bool yazmaHakki);
std::optional<QString> mektupSil(const QString& klasor, const QString& ad, bool yazmaHakki);
// Loads the letter; false (document unchanged) when it is missing or unreadable.
bool mektupYukle(const QString& klasor, const QString& ad, QTextDocument& belge, QString* hata = nullptr);

// The merged plain text of the letter for each person, in order; a person without a row of the
// month gets the letter with its markers as written.
QStringList mektupMetinleri(const db::Database& bordro, int ay, const QList<qint64>& kisiler,
                            const QString& tasarim);

}  // namespace mvx::serbest
