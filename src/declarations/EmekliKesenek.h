#pragma once
// The civil servants' retirement-contribution file for SGK: one line a ticked person of the active
// month (kinds 0 and 4), fields separated by ";", in one of two layouts: service entry after
// 1 October 2008 (22 fields, "<name>_5510_SONRASI.TXT") or before it (21 fields,
// "<name>_5510_ONCESI.TXT"). The amounts are summed over the ticked pay runs: normal pay, partial
// month, the chosen difference periods and the month's promotion differences of the working year.
//
// The file is built in memory and saved atomically (an older file of the name stays until the new
// one is whole). Fields are not quoted: a ";" in a written text, or a character the code page
// (Windows-1254) lacks, stops the file naming the person.

#include <QList>
#include <QString>

#include "common/Donem.h"

namespace EmekliKesenek {

// <program folder>/EMEKLIDOSYA<institution>.INI: line 1 the file name, line 2 the folder.
QString AyarYolu(const QString& programYolu, int kurumNo);
struct Ayarlar {
  QString dosyaAdi, dosyaDizini;
};
// Empty values when the file is missing.
Ayarlar AyarlariOku(const QString& programYolu, int kurumNo);
// Writes both lines as typed (atomically); a failure throws IsHatasi naming the file.
void AyarlariYaz(const QString& programYolu, int kurumNo, const Ayarlar& a);

// A person of the list: number, name, duty, accountancy number, tax number, surname and name.
struct Kisi {
  qint32 no = 0;
  QString adSoyad, gorev, saymanlikNo, vergiNo, soyadAd;
};
// The month's civil servants (kinds 0 and 4) of the group (`sonrasi`: Per_15102008Sonrasi true),
// in number order; those of process 02 or 03 who left before the 15th of the month are left out.
// Database errors throw.
QList<Kisi> PersonelYukle(const Donem& donem, bool sonrasi);

struct Secim {
  bool sonrasi = true;  // Option1 "01.10.2008 Sonrası Memurlar", else Option2
  bool maas = true, kistel = false, fark = false, terfi = false;
  QList<int> farkNolari;  // the selected difference numbers (1..10)
  QString dosyaAdi, dosyaDizini;
};
// The refusal of the choices before anything is read ("Lütfen Dosya Adını Giriniz.", ...); empty
// when the file may be written.
QString Denetle(const Secim& s);
// Folder, name, "_5510_SONRASI" or "_5510_ONCESI", ".TXT".
QString DosyaYolu(const Secim& s);
// The file's bytes for the ticked persons `nolar` (a person without a row in the month writes no
// line). Errors throw IsHatasi naming the person.
QByteArray Olustur(const Donem& donem, const Secim& s, const QList<qint32>& nolar);
// Denetle, Olustur and the atomic save; returns the path. Errors throw IsHatasi.
QString Yaz(const Donem& donem, const Secim& s, const QList<qint32>& nolar);
// The closing message: the file name, two line breaks, "DOSYASI OLUŞTURULDU.", two line breaks.
QString TamamMesaji(const QString& yol);

}  // namespace EmekliKesenek
