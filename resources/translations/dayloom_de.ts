<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
    <context>
        <name>Application</name>
        <message>
            <source>%@ is trusted.</source>
            <translation>%@ ist vertrauenswürdig.</translation>
        </message>
        <message>
            <source>All Future Events</source>
            <translation>Alle zukünftigen Ereignisse</translation>
        </message>
        <message>
            <source>Calendars</source>
            <translation>Kalender</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Connect to %@</source>
            <translation>Mit %@ verbinden</translation>
        </message>
        <message>
            <source>Connecting to %@…</source>
            <translation>Verbindung mit %@ wird hergestellt …</translation>
        </message>
        <message>
            <source>Decline</source>
            <translation>Ablehnen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Do you want to change only this occurrence of “%@”, or this and all future ones?</source>
            <translation>Möchtest du nur dieses Vorkommen von „%@“ ändern oder auch alle zukünftigen?</translation>
        </message>
        <message>
            <source>Do you want to decline “%@”?</source>
            <translation>Möchtest du „%@“ ablehnen?</translation>
        </message>
        <message>
            <source>Do you want to delete only this occurrence of “%@”, or this and all future ones?</source>
            <translation>Möchtest du nur dieses Vorkommen von „%@“ löschen oder auch alle zukünftigen?</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>New Event</source>
            <translation>Neues Ereignis</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>Nächste Woche</translation>
        </message>
        <message>
            <source>Only This Event</source>
            <translation>Nur dieses Ereignis</translation>
        </message>
        <message>
            <source>Previous Week</source>
            <translation>Vorherige Woche</translation>
        </message>
        <message>
            <source>Reminder Info</source>
            <translation>Info zur Erinnerung</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Erinnerungen</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>Widerrufen</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>Send the changes now, keep them to send later, or take them back.</source>
            <translation>Sende die Änderungen jetzt, behalte sie, um sie später zu senden, oder nimm sie zurück.</translation>
        </message>
        <message>
            <source>Sign In to %@…</source>
            <translation>Bei %@ anmelden …</translation>
        </message>
        <message>
            <source>Starts on %@ and ends on %@-XX05</source>
            <extracomment>English: Starts on %@ and ends on %@</extracomment>
            <translation>Beginnt am %@ und endet am %@</translation>
        </message>
        <message>
            <source>The change could not be saved.</source>
            <translation>Die Änderung konnte nicht gesichert werden.</translation>
        </message>
        <message>
            <source>The connection was refused.</source>
            <translation>Die Verbindung wurde abgelehnt.</translation>
        </message>
        <message>
            <source>The invitees of “%@” have not been told of your changes.</source>
            <translation>Die Eingeladenen von „%@“ wissen noch nichts von deinen Änderungen.</translation>
        </message>
        <message>
            <source>The organizer will be told.</source>
            <translation>Der Organisator wird benachrichtigt.</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>What’s New</source>
            <translation>Neuigkeiten</translation>
        </message>
    </context>
    <context>
        <name>Contacts</name>
        <message>
            <source>home</source>
            <translation>privat</translation>
        </message>
        <message>
            <source>main</source>
            <translation>Hauptnummer</translation>
        </message>
        <message>
            <source>mobile</source>
            <translation>mobil</translation>
        </message>
        <message>
            <source>other</source>
            <translation>andere</translation>
        </message>
        <message>
            <source>school</source>
            <translation>Schule</translation>
        </message>
        <message>
            <source>work</source>
            <translation>geschäftlich</translation>
        </message>
    </context>
    <context>
        <name>Dayloom</name>
        <message>
            <source>%1$@ after at %2$@</source>
            <translation>%1$@ danach um %2$@</translation>
        </message>
        <message>
            <source>%1$@ before at %2$@</source>
            <translation>%1$@ vorher um %2$@</translation>
        </message>
        <message>
            <source>%@  %@</source>
            <translation>%@  %@</translation>
        </message>
        <message>
            <source>%@ %@.</source>
            <translation>%@ %@.</translation>
        </message>
        <message>
            <source>%@ (%@ %@)</source>
            <translation>%@ (%@ %@)</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>%@ (View Only)</source>
            <translation>%@ (nur lesen)</translation>
        </message>
        <message>
            <source>%@ (optional)</source>
            <translation>%@ (optional)</translation>
        </message>
        <message>
            <source>%@ (organizer)</source>
            <translation>%@ (Organisator)</translation>
        </message>
        <message>
            <source>%@ - %@</source>
            <translation>%@ – %@</translation>
        </message>
        <message>
            <source>%@ Invitees</source>
            <translation>%@ Teilnehmer</translation>
        </message>
        <message>
            <source>%@ after</source>
            <translation>%@ danach</translation>
        </message>
        <message>
            <source>%@ after start of travel</source>
            <translation>%@ nach Beginn der Wegzeit</translation>
        </message>
        <message>
            <source>%@ after travel start</source>
            <translation>%@ nach Wegbeginn</translation>
        </message>
        <message>
            <source>%@ at %@-XX01</source>
            <extracomment>English: %@ at %@</extracomment>
            <translation>%@ um %@</translation>
        </message>
        <message>
            <source>%@ before</source>
            <translation>%@ vorher</translation>
        </message>
        <message>
            <source>%@ before travel</source>
            <translation>%@ vor Abfahrt</translation>
        </message>
        <message>
            <source>%@ before travel time</source>
            <translation>%@ vor der Wegzeit</translation>
        </message>
        <message>
            <source>%@ driving from %@</source>
            <translation>%1$@ mit dem Auto ab %2$@</translation>
        </message>
        <message>
            <source>%@ from %@</source>
            <translation>%1$@ ab %2$@</translation>
        </message>
        <message>
            <source>%@ items selected</source>
            <translation>%@ Objekte ausgewählt</translation>
        </message>
        <message>
            <source>%@ member</source>
            <translation>%@ Mitglied</translation>
        </message>
        <message>
            <source>%@ members</source>
            <translation>%@ Mitglieder</translation>
        </message>
        <message>
            <source>%@ proposed a new time: %@</source>
            <translation>%@ hat eine neue Zeit vorgeschlagen: %@</translation>
        </message>
        <message>
            <source>%@ to</source>
            <translation>%@ bis</translation>
        </message>
        <message>
            <source>%@ to %@</source>
            <translation>%@ bis %@</translation>
        </message>
        <message>
            <source>%@ transit from %@</source>
            <translation>%1$@ mit öffentlichen Verkehrsmitteln ab %2$@</translation>
        </message>
        <message>
            <source>%@ travel time</source>
            <translation>%@ Wegzeit</translation>
        </message>
        <message>
            <source>%@ travel time from %@</source>
            <translation>%1$@ Wegzeit ab %2$@</translation>
        </message>
        <message>
            <source>%@ walking from %@</source>
            <translation>%1$@ zu Fuß ab %2$@</translation>
        </message>
        <message>
            <source>%@:</source>
            <translation>%@:</translation>
        </message>
        <message>
            <source>%@: </source>
            <translation>%@: </translation>
        </message>
        <message>
            <source>%@°</source>
            <translation>%@°</translation>
        </message>
        <message>
            <source>%@°C</source>
            <translation>%@ °C</translation>
        </message>
        <message>
            <source>%@°F</source>
            <translation>%@ °F</translation>
        </message>
        <message>
            <source>%ld minutes</source>
            <translation>%ld Minuten</translation>
        </message>
        <message>
            <source>(%@ %@)</source>
            <translation>(%@ %@)</translation>
        </message>
        <message>
            <source>(No name)</source>
            <translation>(Kein Name)</translation>
        </message>
        <message>
            <source>(city, state) format %@, %@</source>
            <extracomment>English: %@, %@</extracomment>
            <translation>%@, %@</translation>
        </message>
        <message>
            <source>(default)</source>
            <translation>(Standard)</translation>
        </message>
        <message>
            <source>1 day before</source>
            <translation>1 Tag vorher</translation>
        </message>
        <message>
            <source>1 day before (9 AM)</source>
            <translation>1 Tag vorher (9:00)</translation>
        </message>
        <message>
            <source>1 hour</source>
            <translation>1 Stunde</translation>
        </message>
        <message>
            <source>1 hour before</source>
            <translation>1 Stunde vorher</translation>
        </message>
        <message>
            <source>1 hour before travel time</source>
            <translation>1 Stunde vor der Wegzeit</translation>
        </message>
        <message>
            <source>1 week before</source>
            <translation>1 Woche vorher</translation>
        </message>
        <message>
            <source>1.5 hours</source>
            <translation>1,5 Stunden</translation>
        </message>
        <message>
            <source>10 minutes before</source>
            <translation>10 Minuten vorher</translation>
        </message>
        <message>
            <source>10 minutes before travel time</source>
            <translation>10 Minuten vor der Wegzeit</translation>
        </message>
        <message>
            <source>15 minutes</source>
            <translation>15 Minuten</translation>
        </message>
        <message>
            <source>15 minutes before</source>
            <translation>15 Minuten vorher</translation>
        </message>
        <message>
            <source>15 minutes before travel time</source>
            <translation>15 Minuten vor der Wegzeit</translation>
        </message>
        <message>
            <source>2 days before</source>
            <translation>2 Tage vorher</translation>
        </message>
        <message>
            <source>2 days before (9 AM)</source>
            <translation>2 Tage vorher (9:00)</translation>
        </message>
        <message>
            <source>2 hours</source>
            <translation>2 Stunden</translation>
        </message>
        <message>
            <source>2 hours before</source>
            <translation>2 Stunden vorher</translation>
        </message>
        <message>
            <source>2 hours before travel time</source>
            <translation>2 Stunden vor der Wegzeit</translation>
        </message>
        <message>
            <source>30 minutes</source>
            <translation>30 Minuten</translation>
        </message>
        <message>
            <source>30 minutes before</source>
            <translation>30 Minuten vorher</translation>
        </message>
        <message>
            <source>30 minutes before travel time</source>
            <translation>30 Minuten vor der Wegzeit</translation>
        </message>
        <message>
            <source>5 minutes</source>
            <translation>5 Minuten</translation>
        </message>
        <message>
            <source>5 minutes before</source>
            <translation>5 Minuten vorher</translation>
        </message>
        <message>
            <source>5 minutes before travel time</source>
            <translation>5 Minuten vor der Wegzeit</translation>
        </message>
        <message>
            <source>Abbreviated 1 day before</source>
            <translation>1 Tag vorher</translation>
        </message>
        <message>
            <source>Abbreviated 1 day before (9AM)</source>
            <translation>1 Tag vorher</translation>
        </message>
        <message>
            <source>Abbreviated 1 hr. before</source>
            <translation>1 Std. vorher</translation>
        </message>
        <message>
            <source>Abbreviated 1 hr. before travel</source>
            <translation>1 Std. vor Abfahrt</translation>
        </message>
        <message>
            <source>Abbreviated 1 wk. before</source>
            <translation>1 Wo. vorher</translation>
        </message>
        <message>
            <source>Abbreviated 10 min. before</source>
            <translation>10 Min. vorher</translation>
        </message>
        <message>
            <source>Abbreviated 10 min. before travel</source>
            <translation>10 Min. vor Abfahrt</translation>
        </message>
        <message>
            <source>Abbreviated 15 min. before</source>
            <translation>15 Min. vorher</translation>
        </message>
        <message>
            <source>Abbreviated 15 min. before travel</source>
            <translation>15 Min. vor Abfahrt</translation>
        </message>
        <message>
            <source>Abbreviated 2 days before</source>
            <translation>2 Tage vorher</translation>
        </message>
        <message>
            <source>Abbreviated 2 days before (9AM)</source>
            <translation>2 Tage vorher</translation>
        </message>
        <message>
            <source>Abbreviated 2 hrs. before</source>
            <translation>2 Std. vorher</translation>
        </message>
        <message>
            <source>Abbreviated 2 hrs. before travel</source>
            <translation>2 Std. vor Abfahrt</translation>
        </message>
        <message>
            <source>Abbreviated 30 min. before</source>
            <translation>30 Min. vorher</translation>
        </message>
        <message>
            <source>Abbreviated 30 min. before travel</source>
            <translation>30 Min. vor Abfahrt</translation>
        </message>
        <message>
            <source>Abbreviated 5 min. before</source>
            <translation>5 Min. vorher</translation>
        </message>
        <message>
            <source>Abbreviated 5 min. before travel</source>
            <translation>5 Min. vor Abfahrt</translation>
        </message>
        <message>
            <source>Abbreviated At start</source>
            <translation>Bei Beginn</translation>
        </message>
        <message>
            <source>Abbreviated At start travel</source>
            <translation>Bei Wegbeginn</translation>
        </message>
        <message>
            <source>Abbreviated On day of event</source>
            <translation>Am Tag des Ereignisses</translation>
        </message>
        <message>
            <source>Abbreviated time to leave</source>
            <translation>Zeit zum Aufbrechen</translation>
        </message>
        <message>
            <source>Abbreviated travel time</source>
            <translation>Zeit zum Aufbrechen</translation>
        </message>
        <message>
            <source>About This Map</source>
            <translation>Über diese Karte</translation>
        </message>
        <message>
            <source>Account Password</source>
            <translation>Accountpasswort</translation>
        </message>
        <message>
            <source>Account: %@</source>
            <translation>Account: %@</translation>
        </message>
        <message>
            <source>Add Alert or Travel Time</source>
            <translation>Hinweis oder Wegzeit hinzufügen</translation>
        </message>
        <message>
            <source>Add Alert, Repeat, or Travel Time</source>
            <translation>Hinweis, Wiederholung oder Wegzeit hinzufügen</translation>
        </message>
        <message>
            <source>Add Invitees</source>
            <translation>Teilnehmer hinzufügen</translation>
        </message>
        <message>
            <source>Add Location</source>
            <translation>Ort hinzufügen</translation>
        </message>
        <message>
            <source>Add Notes or Attachments</source>
            <translation>Notizen oder Anhänge hinzufügen</translation>
        </message>
        <message>
            <source>Add Notes or URL</source>
            <translation>Notizen oder URL hinzufügen</translation>
        </message>
        <message>
            <source>Add Notes, Attachments, or URL</source>
            <extracomment>English: Add Notes, URL, or Attachments</extracomment>
            <translation>Notizen, URL oder Anhänge hinzufügen</translation>
        </message>
        <message>
            <source>Add Time</source>
            <translation>Zeit hinzufügen</translation>
        </message>
        <message>
            <source>Add URLAttachments</source>
            <extracomment>English: Add URL or Attachments</extracomment>
            <translation>URL oder Anhänge hinzufügen</translation>
        </message>
        <message>
            <source>Add family members in the Skyvault pane of Controldeck.</source>
            <translation>Füge Familienmitglieder im Bereich „Skyvault“ von Controldeck hinzu.</translation>
        </message>
        <message>
            <source>Add invitee</source>
            <translation>Teilnehmer hinzufügen</translation>
        </message>
        <message>
            <source>After</source>
            <translation>Danach</translation>
        </message>
        <message>
            <source>Alarm %@ at %@</source>
            <extracomment>English: %@ at %@</extracomment>
            <translation>%@ um %@</translation>
        </message>
        <message>
            <source>Alert %1$@ after at %2$@</source>
            <translation>Hinweis %1$@ danach um %2$@</translation>
        </message>
        <message>
            <source>Alert %1$@ before at %2$@</source>
            <translation>Hinweis %1$@ vorher um %2$@</translation>
        </message>
        <message>
            <source>Alert %@</source>
            <translation>Hinweis %@</translation>
        </message>
        <message>
            <source>Alert %@ after</source>
            <translation>Hinweis %@ danach</translation>
        </message>
        <message>
            <source>Alert %@ after start of travel</source>
            <translation>Hinweis %@ nach Beginn der Wegzeit</translation>
        </message>
        <message>
            <source>Alert %@ before</source>
            <translation>Hinweis %@ vorher</translation>
        </message>
        <message>
            <source>Alert %@ before travel time</source>
            <translation>Hinweis %@ vor der Wegzeit</translation>
        </message>
        <message>
            <source>Alert at time of event</source>
            <translation>Hinweis zum Zeitpunkt des Ereignisses</translation>
        </message>
        <message>
            <source>Alert on day of event at %@</source>
            <translation>Hinweis am Tag des Ereignisses um %@</translation>
        </message>
        <message>
            <source>Alert when I need to leave</source>
            <translation>Hinweis, wenn ich aufbrechen muss</translation>
        </message>
        <message>
            <source>All Day</source>
            <translation>Ganztägig</translation>
        </message>
        <message>
            <source>All attendees accepted.</source>
            <translation>Alle Teilnehmer haben zugesagt.</translation>
        </message>
        <message>
            <source>All attendees declined.</source>
            <translation>Alle Teilnehmer haben abgesagt.</translation>
        </message>
        <message>
            <source>All attendees replied tentative.</source>
            <translation>Alle Teilnehmer haben mit „Vielleicht“ geantwortet.</translation>
        </message>
        <message>
            <source>All invitees can attend</source>
            <translation>Alle Eingeladenen können teilnehmen</translation>
        </message>
        <message>
            <source>All-Day</source>
            <translation>Ganztägig</translation>
        </message>
        <message>
            <source>Allow anyone to subscribe to a read-only version of this calendar.</source>
            <translation>Jeder darf eine schreibgeschützte Version dieses Kalenders abonnieren.</translation>
        </message>
        <message>
            <source>Another server may be posing as it, to read what you send. Trust it only if you know that this certificate is the right one.</source>
            <translation>Ein anderer Server könnte sich als dieser ausgeben, um mitzulesen, was du sendest. Vertraue ihm nur, wenn du weißt, dass dieses Zertifikat das richtige ist.</translation>
        </message>
        <message>
            <source>Arriving</source>
            <translation>Ankunft</translation>
        </message>
        <message>
            <source>Arriving: %@</source>
            <translation>Ankunft: %@</translation>
        </message>
        <message>
            <source>At a Location</source>
            <translation>An einem Ort</translation>
        </message>
        <message>
            <source>At start of travel time</source>
            <translation>Bei Beginn der Wegzeit</translation>
        </message>
        <message>
            <source>At time of event</source>
            <translation>Zum Zeitpunkt des Ereignisses</translation>
        </message>
        <message>
            <source>Attachment available</source>
            <translation>Anhang verfügbar</translation>
        </message>
        <message>
            <source>Attachment section</source>
            <translation>Bereich „Anhänge“</translation>
        </message>
        <message>
            <source>Attendee Comments section</source>
            <translation>Bereich „Kommentare der Teilnehmer“</translation>
        </message>
        <message>
            <source>Attendee Status Accepted</source>
            <translation>Zugesagt</translation>
        </message>
        <message>
            <source>Attendee Status Busy</source>
            <translation>Belegt</translation>
        </message>
        <message>
            <source>Attendee Status Declined</source>
            <translation>Abgesagt</translation>
        </message>
        <message>
            <source>Attendee Status Free</source>
            <translation>Frei</translation>
        </message>
        <message>
            <source>Attendee Status Malformed</source>
            <translation>Ungültig</translation>
        </message>
        <message>
            <source>Attendee Status Maybe</source>
            <translation>Vielleicht</translation>
        </message>
        <message>
            <source>Attendee Status Unknown</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>Attendees section</source>
            <translation>Bereich „Teilnehmer“</translation>
        </message>
        <message>
            <source>Attendees with mixed response.</source>
            <translation>Teilnehmer mit unterschiedlichen Antworten.</translation>
        </message>
        <message>
            <source>Busy</source>
            <translation>Belegt</translation>
        </message>
        <message>
            <source>Button section</source>
            <translation>Bereich „Tasten“</translation>
        </message>
        <message>
            <source>Calculating travel time…</source>
            <translation>Wegzeit wird berechnet …</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Kalender</translation>
        </message>
        <message>
            <source>Calendar Title</source>
            <translation>Kalendername</translation>
        </message>
        <message>
            <source>Calendar URL</source>
            <extracomment>English: URL</extracomment>
            <translation>URL</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Canceled</source>
            <translation>Abgesagt</translation>
        </message>
        <message>
            <source>Can’t attend: %@</source>
            <translation>Kann nicht teilnehmen: %@</translation>
        </message>
        <message>
            <source>CarLabel</source>
            <extracomment>English: Automatically detect when you pair your phone with your car via Bluetooth or Dashlink.</extracomment>
            <translation>Automatisch erkennen, wenn dein Telefon sich über Bluetooth oder Dashlink mit deinem Auto verbindet.</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Stadt</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Klar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Cloudy</source>
            <translation>Bewölkt</translation>
        </message>
        <message>
            <source>Comments section</source>
            <translation>Bereich „Kommentare“</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Erledigt</translation>
        </message>
        <message>
            <source>Conference Rooms</source>
            <translation>Konferenzräume</translation>
        </message>
        <message>
            <source>Conference call link section</source>
            <translation>Bereich „Link zur Telefonkonferenz“</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Kontakte</translation>
        </message>
        <message>
            <source>Copy Location</source>
            <translation>Ort kopieren</translation>
        </message>
        <message>
            <source>Current Location</source>
            <translation>Aktueller Ort</translation>
        </message>
        <message>
            <source>Custom...</source>
            <translation>Eigene …</translation>
        </message>
        <message>
            <source>Custom… repeat menu item</source>
            <extracomment>English: Custom…</extracomment>
            <translation>Eigene …</translation>
        </message>
        <message>
            <source>Custom… travel time picker</source>
            <extracomment>English: Custom…</extracomment>
            <translation>Eigene …</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>Date and time section</source>
            <translation>Bereich „Datum und Uhrzeit“</translation>
        </message>
        <message>
            <source>Date format with timezone %@ (%@)</source>
            <extracomment>English: %@ (%@)</extracomment>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>Day %@ with time %@</source>
            <translation>%@, %@</translation>
        </message>
        <message>
            <source>Daywise</source>
            <translation>Daywise</translation>
        </message>
        <message>
            <source>Daywise was unable to save changes</source>
            <translation>Daywise konnte die Änderungen nicht sichern</translation>
        </message>
        <message>
            <source>Daywise: File to Open as Alert</source>
            <translation>Daywise: Datei, die als Hinweis geöffnet wird</translation>
        </message>
        <message>
            <source>Declined</source>
            <translation>Abgesagt</translation>
        </message>
        <message>
            <source>Delete Event</source>
            <translation>Ereignis löschen</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Drizzle</source>
            <translation>Nieselregen</translation>
        </message>
        <message>
            <source>Each</source>
            <translation>Jeden</translation>
        </message>
        <message>
            <source>Edit Attendees</source>
            <translation>Teilnehmer bearbeiten</translation>
        </message>
        <message>
            <source>Edit Location</source>
            <translation>Ort bearbeiten</translation>
        </message>
        <message>
            <source>Edit Sharees</source>
            <translation>Freigaben bearbeiten</translation>
        </message>
        <message>
            <source>Edit Time</source>
            <translation>Zeit bearbeiten</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Email (%@)</source>
            <translation>E-Mail (%@)</translation>
        </message>
        <message>
            <source>Email Link to Calendar</source>
            <translation>Link zum Kalender per E-Mail senden</translation>
        </message>
        <message>
            <source>End Time %@ hours</source>
            <extracomment>English: %@ hours</extracomment>
            <translation>%@ Stunden</translation>
        </message>
        <message>
            <source>End Time 1 hour</source>
            <extracomment>English: 1 hour</extracomment>
            <translation>1 Stunde</translation>
        </message>
        <message>
            <source>End time 30 minutes</source>
            <extracomment>English: 30 minutes</extracomment>
            <translation>30 Minuten</translation>
        </message>
        <message>
            <source>Enter a Location</source>
            <translation>Ort eingeben</translation>
        </message>
        <message>
            <source>Enter a person</source>
            <translation>Person eingeben</translation>
        </message>
        <message>
            <source>Enter the password of %1$@ on %2$@.</source>
            <translation>Gib das Passwort von %1$@ auf %2$@ ein.</translation>
        </message>
        <message>
            <source>Enter the password of this account.</source>
            <translation>Gib das Passwort dieses Accounts ein.</translation>
        </message>
        <message>
            <source>Event Title</source>
            <translation>Titel des Ereignisses</translation>
        </message>
        <message>
            <source>Event group</source>
            <translation>Ereignisgruppe</translation>
        </message>
        <message>
            <source>Event undeliverable.</source>
            <translation>Ereignis nicht zustellbar.</translation>
        </message>
        <message>
            <source>Every</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Every Day</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>Every Month</source>
            <translation>Monatlich</translation>
        </message>
        <message>
            <source>Every Week</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Every Year</source>
            <translation>Jährlich</translation>
        </message>
        <message>
            <source>FEET</source>
            <translation>FUSS</translation>
        </message>
        <message>
            <source>Floating</source>
            <translation>Unverankert</translation>
        </message>
        <message>
            <source>Fog</source>
            <translation>Nebel</translation>
        </message>
        <message>
            <source>Found in %@</source>
            <translation>Gefunden in %@</translation>
        </message>
        <message>
            <source>Found in another application</source>
            <translation>In einer anderen App gefunden</translation>
        </message>
        <message>
            <source>Free</source>
            <translation>Frei</translation>
        </message>
        <message>
            <source>Frequency:</source>
            <translation>Häufigkeit:</translation>
        </message>
        <message>
            <source>Generic OK button and action name</source>
            <extracomment>English: OK</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Getting in Car</source>
            <translation>Beim Einsteigen ins Auto</translation>
        </message>
        <message>
            <source>Getting out of Car</source>
            <translation>Beim Aussteigen aus dem Auto</translation>
        </message>
        <message>
            <source>Ground from the World Data Bank II (public domain); place names from GeoNames (CC BY 4.0)</source>
            <translation>Gelände aus der World Data Bank II (gemeinfrei); Ortsnamen von GeoNames (CC BY 4.0)</translation>
        </message>
        <message>
            <source>H:%@ L:%@</source>
            <translation>H:%@ T:%@</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Zuhause</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Invitees</source>
            <translation>Teilnehmer</translation>
        </message>
        <message>
            <source>Invitees: </source>
            <translation>Teilnehmer: </translation>
        </message>
        <message>
            <source>Invitees: %@</source>
            <translation>Teilnehmer: %@</translation>
        </message>
        <message>
            <source>Issued by %@</source>
            <translation>Ausgestellt von %@</translation>
        </message>
        <message>
            <source>Join</source>
            <translation>Teilnehmen</translation>
        </message>
        <message>
            <source>Leaving</source>
            <translation>Abfahrt</translation>
        </message>
        <message>
            <source>Leaving: %@</source>
            <translation>Abfahrt: %@</translation>
        </message>
        <message>
            <source>List</source>
            <translation>Liste</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Ort</translation>
        </message>
        <message>
            <source>Location: %@</source>
            <translation>Ort: %@</translation>
        </message>
        <message>
            <source>Looking for free times…</source>
            <translation>Freie Zeiten werden gesucht …</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message>
            <source>METERS</source>
            <translation>METER</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Map centered on %@</source>
            <translation>Karte mit %@ in der Mitte</translation>
        </message>
        <message>
            <source>Maybe: %@</source>
            <translation>Vielleicht: %@</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Meet at:</source>
            <translation>Treffpunkt:</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mitteilung</translation>
        </message>
        <message>
            <source>Message with sound</source>
            <translation>Mitteilung mit Ton</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>Monatlich</translation>
        </message>
        <message>
            <source>Moving calendars to server account…</source>
            <translation>Kalender werden in den Server-Account bewegt …</translation>
        </message>
        <message>
            <source>Moving reminder lists to server account…</source>
            <translation>Erinnerungslisten werden in den Server-Account bewegt …</translation>
        </message>
        <message>
            <source>Needs action</source>
            <translation>Antwort ausstehend</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>New Calendar</source>
            <translation>Neuer Kalender</translation>
        </message>
        <message>
            <source>New Event</source>
            <translation>Neues Ereignis</translation>
        </message>
        <message>
            <source>New Reminder</source>
            <translation>Neue Erinnerung</translation>
        </message>
        <message>
            <source>New Reminder List</source>
            <translation>Neue Erinnerungsliste</translation>
        </message>
        <message>
            <source>No Events</source>
            <translation>Keine Ereignisse</translation>
        </message>
        <message>
            <source>No Priority</source>
            <extracomment>English: None</extracomment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>No authority that this computer trusts has signed the certificate.</source>
            <translation>Keine Zertifizierungsstelle, der dieser Computer vertraut, hat das Zertifikat signiert.</translation>
        </message>
        <message>
            <source>No keyring is running on this desktop.</source>
            <translation>Auf diesem Schreibtisch läuft kein Schlüsselbund.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>None (no selected alarm)</source>
            <extracomment>English: None</extracomment>
            <translation>Keiner</translation>
        </message>
        <message>
            <source>None repeat menu item</source>
            <extracomment>English: None</extracomment>
            <translation>Nie</translation>
        </message>
        <message>
            <source>None travel time picker</source>
            <extracomment>English: None</extracomment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Notes section</source>
            <translation>Bereich „Notizen“</translation>
        </message>
        <message>
            <source>Notes, Attachment and URL section</source>
            <translation>Bereich „Notizen, Anhänge und URL“</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On Date</source>
            <translation>Am Datum</translation>
        </message>
        <message>
            <source>On a Day</source>
            <translation>An einem Tag</translation>
        </message>
        <message>
            <source>On day of event</source>
            <translation>Am Tag des Ereignisses</translation>
        </message>
        <message>
            <source>On day of event (9 AM)</source>
            <translation>Am Tag des Ereignisses (9:00)</translation>
        </message>
        <message>
            <source>On day of event at %@</source>
            <translation>Am Tag des Ereignisses um %@</translation>
        </message>
        <message>
            <source>On the:</source>
            <translation>Am:</translation>
        </message>
        <message>
            <source>Open Rolodeck</source>
            <translation>Rolodeck öffnen</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <source>Open file (%@)</source>
            <translation>Datei öffnen (%@)</translation>
        </message>
        <message>
            <source>Other…</source>
            <translation>Andere …</translation>
        </message>
        <message>
            <source>Other…-XX02</source>
            <extracomment>English: Other…</extracomment>
            <translation>Andere …</translation>
        </message>
        <message>
            <source>Out of Office</source>
            <translation>Abwesend</translation>
        </message>
        <message>
            <source>PROPOSED: %@</source>
            <translation>VORGESCHLAGEN: %@</translation>
        </message>
        <message>
            <source>Partly Cloudy</source>
            <translation>Teilweise bewölkt</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Placeholder for Add Notes</source>
            <extracomment>English: Add Notes</extracomment>
            <translation>Notizen hinzufügen</translation>
        </message>
        <message>
            <source>Placeholder for Add URL</source>
            <extracomment>English: Add URL</extracomment>
            <translation>URL hinzufügen</translation>
        </message>
        <message>
            <source>Press to show an expanded section</source>
            <translation>Drücken, um den Bereich aufzuklappen</translation>
        </message>
        <message>
            <source>Propose a New Time</source>
            <translation>Neue Zeit vorschlagen</translation>
        </message>
        <message>
            <source>Public Calendar</source>
            <translation>Öffentlicher Kalender</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Radius</translation>
        </message>
        <message>
            <source>Rain</source>
            <translation>Regen</translation>
        </message>
        <message>
            <source>Rain Showers</source>
            <translation>Regenschauer</translation>
        </message>
        <message>
            <source>Recent Locations</source>
            <translation>Letzte Orte</translation>
        </message>
        <message>
            <source>Reminder List Title</source>
            <translation>Name der Erinnerungsliste</translation>
        </message>
        <message>
            <source>Reminder Title</source>
            <translation>Titel der Erinnerung</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Repeats %@</source>
            <translation>%@</translation>
        </message>
        <message>
            <source>Report Junk</source>
            <translation>Als unerwünscht melden</translation>
        </message>
        <message>
            <source>ReverseOrdinalityAndDayOfWeekPopupOrder</source>
            <extracomment>English: 0</extracomment>
            <translation>0</translation>
        </message>
        <message>
            <source>SHA-256 %@</source>
            <translation>SHA-256 %@</translation>
        </message>
        <message>
            <source>SPLASH_CONFIGURATION</source>
            <extracomment>English: You can turn these off at any time in Accounts settings.</extracomment>
            <translation>Du kannst sie jederzeit in den Account-Einstellungen ausschalten.</translation>
        </message>
        <message>
            <source>SPLASH_CONTINUE</source>
            <extracomment>English: Continue</extracomment>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>SPLASH_SUGGESTED_EVENTS</source>
            <extracomment>English: Dates found in your mail, such as bookings and invitations, appear as suggested events that you can add with one click.</extracomment>
            <translation>Daten aus deinen E-Mails, etwa Buchungen und Einladungen, erscheinen als vorgeschlagene Ereignisse, die du mit einem Klick hinzufügen kannst.</translation>
        </message>
        <message>
            <source>SPLASH_TIME_TO_LEAVE</source>
            <extracomment>English: Type a place and Calendar finds its address. An alert tells you when to leave, with the time it takes to get there.</extracomment>
            <translation>Gib einen Ort ein, und der Kalender findet seine Adresse. Ein Hinweis sagt dir, wann du aufbrechen musst, mit der Zeit, die du dorthin brauchst.</translation>
        </message>
        <message>
            <source>SPLASH_TITLE</source>
            <extracomment>English: What’s New in Calendar</extracomment>
            <translation>Neu im Kalender</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Sichern</translation>
        </message>
        <message>
            <source>Scheduled: %@</source>
            <translation>Geplant: %@</translation>
        </message>
        <message>
            <source>Scheduled: %@ to %@</source>
            <translation>Geplant: %@ bis %@</translation>
        </message>
        <message>
            <source>Scroll Area</source>
            <translation>Rollbereich</translation>
        </message>
        <message>
            <source>Search for a city</source>
            <translation>Nach einer Stadt suchen</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Auswählen</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Share With</source>
            <extracomment>English: Share With…</extracomment>
            <translation>Teilen mit …</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Mehr anzeigen</translation>
        </message>
        <message>
            <source>Show in Inkpost\U2026</source>
            <extracomment>English: Show in Inkpost…</extracomment>
            <translation>In Inkpost zeigen …</translation>
        </message>
        <message>
            <source>Show in Parlo\U2026</source>
            <extracomment>English: Show in Parlo…</extracomment>
            <translation>In Parlo zeigen …</translation>
        </message>
        <message>
            <source>Show in Rolodeck\U2026</source>
            <extracomment>English: Show in Rolodeck…</extracomment>
            <translation>In Rolodeck zeigen …</translation>
        </message>
        <message>
            <source>Snow</source>
            <translation>Schnee</translation>
        </message>
        <message>
            <source>Snow Showers</source>
            <translation>Schneeschauer</translation>
        </message>
        <message>
            <source>Some invitees can attend</source>
            <translation>Einige Eingeladene können teilnehmen</translation>
        </message>
        <message>
            <source>Status menu - Accepted</source>
            <extracomment>English: Accepted</extracomment>
            <translation>Zugesagt</translation>
        </message>
        <message>
            <source>Status menu - Declined</source>
            <extracomment>English: Declined</extracomment>
            <translation>Abgesagt</translation>
        </message>
        <message>
            <source>Status menu - Maybe</source>
            <extracomment>English: Maybe</extracomment>
            <translation>Vielleicht</translation>
        </message>
        <message>
            <source>Suggested alternative times section</source>
            <translation>Bereich „Vorgeschlagene andere Zeiten“</translation>
        </message>
        <message>
            <source>Suggestions</source>
            <translation>Vorschläge</translation>
        </message>
        <message>
            <source>Tentative</source>
            <translation>Vorläufig</translation>
        </message>
        <message>
            <source>The account “%@” needs its password.</source>
            <translation>Der Account „%@“ benötigt sein Passwort.</translation>
        </message>
        <message>
            <source>The certificate has been revoked.</source>
            <translation>Das Zertifikat wurde widerrufen.</translation>
        </message>
        <message>
            <source>The certificate has expired.</source>
            <translation>Das Zertifikat ist abgelaufen.</translation>
        </message>
        <message>
            <source>The certificate is for another host name.</source>
            <translation>Das Zertifikat gilt für einen anderen Hostnamen.</translation>
        </message>
        <message>
            <source>The certificate is not valid yet.</source>
            <translation>Das Zertifikat ist noch nicht gültig.</translation>
        </message>
        <message>
            <source>The certificate is self-signed: no authority vouches for it.</source>
            <translation>Das Zertifikat ist selbstsigniert: Keine Zertifizierungsstelle bürgt dafür.</translation>
        </message>
        <message>
            <source>The certificate of “%@” cannot be verified.</source>
            <translation>Das Zertifikat von „%@“ kann nicht überprüft werden.</translation>
        </message>
        <message>
            <source>The chain ends in a self-signed certificate that this computer does not trust.</source>
            <translation>Die Kette endet in einem selbstsignierten Zertifikat, dem dieser Computer nicht vertraut.</translation>
        </message>
        <message>
            <source>The following cannot attend: </source>
            <translation>Folgende können nicht teilnehmen: </translation>
        </message>
        <message>
            <source>The keyring did not answer in time.</source>
            <translation>Der Schlüsselbund hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The keyring holds no password for this account.</source>
            <translation>Der Schlüsselbund enthält kein Passwort für diesen Account.</translation>
        </message>
        <message>
            <source>The keyring is locked.</source>
            <translation>Der Schlüsselbund ist gesperrt.</translation>
        </message>
        <message>
            <source>The keyring refused the password.</source>
            <translation>Der Schlüsselbund hat das Passwort abgelehnt.</translation>
        </message>
        <message>
            <source>The password was not saved. %@</source>
            <translation>Das Passwort wurde nicht gesichert. %@</translation>
        </message>
        <message>
            <source>The server did not accept this password.</source>
            <translation>Der Server hat dieses Passwort nicht akzeptiert.</translation>
        </message>
        <message>
            <source>There was an internal error attempting to save this calendar. The changes made were not saved.</source>
            <translation>Beim Sichern dieses Kalenders ist ein interner Fehler aufgetreten. Die Änderungen wurden nicht gesichert.</translation>
        </message>
        <message>
            <source>They stay on this computer. You can try again now, or later from Accounts settings.</source>
            <translation>Sie bleiben auf diesem Computer. Du kannst es jetzt erneut versuchen oder später in den Account-Einstellungen.</translation>
        </message>
        <message>
            <source>This Month</source>
            <translation>Dieser Monat</translation>
        </message>
        <message>
            <source>This Week</source>
            <translation>Diese Woche</translation>
        </message>
        <message>
            <source>This Year</source>
            <translation>Dieses Jahr</translation>
        </message>
        <message>
            <source>This event belongs to calendar "%@".</source>
            <translation>Dieses Ereignis gehört zum Kalender „%@“.</translation>
        </message>
        <message>
            <source>Thunderstorm</source>
            <translation>Gewitter</translation>
        </message>
        <message>
            <source>Tiles from the tile server you set</source>
            <translation>Kacheln vom eingestellten Kachelserver</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Time Picker</source>
            <translation>Zeitauswahl</translation>
        </message>
        <message>
            <source>Time range %@ to %@</source>
            <extracomment>English: %@ to %@</extracomment>
            <translation>%@ bis %@</translation>
        </message>
        <message>
            <source>Time to Leave</source>
            <translation>Zeit zum Aufbrechen</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Title and location section</source>
            <translation>Bereich „Titel und Ort“</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>Travel Time</source>
            <translation>Wegzeit</translation>
        </message>
        <message>
            <source>Travel Time:</source>
            <translation>Wegzeit:</translation>
        </message>
        <message>
            <source>Trust</source>
            <translation>Vertrauen</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>URL section</source>
            <translation>Bereich „URL“</translation>
        </message>
        <message>
            <source>Unknown attendee</source>
            <extracomment>English: Unknown</extracomment>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>Updating calendars…</source>
            <translation>Kalender werden aktualisiert …</translation>
        </message>
        <message>
            <source>Updating reminders…</source>
            <translation>Erinnerungen werden aktualisiert …</translation>
        </message>
        <message>
            <source>Valid from %1$@ to %2$@</source>
            <translation>Gültig von %1$@ bis %2$@</translation>
        </message>
        <message>
            <source>Verify Certificate</source>
            <translation>Zertifikat überprüfen</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>When Connecting with</source>
            <translation>Beim Verbinden mit</translation>
        </message>
        <message>
            <source>When I need to leave</source>
            <translation>Wenn ich aufbrechen muss</translation>
        </message>
        <message>
            <source>When connecting to any paired car</source>
            <translation>Beim Verbinden mit einem gekoppelten Auto</translation>
        </message>
        <message>
            <source>When disconnecting from any paired car</source>
            <translation>Beim Trennen von einem gekoppelten Auto</translation>
        </message>
        <message>
            <source>Work</source>
            <translation>Arbeit</translation>
        </message>
        <message>
            <source>Working Elsewhere</source>
            <translation>Anderswo tätig</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>Jährlich</translation>
        </message>
        <message>
            <source>You must add your own card and email address in Rolodeck to be able to use mail alerts.</source>
            <translation>Füge in Rolodeck deine eigene Karte und E-Mail-Adresse hinzu, um Hinweise per E-Mail nutzen zu können.</translation>
        </message>
        <message>
            <source>You proposed</source>
            <translation>Dein Vorschlag:</translation>
        </message>
        <message>
            <source>Your calendars could not be moved to the server account.</source>
            <translation>Deine Kalender konnten nicht in den Server-Account bewegt werden.</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoomen</translation>
        </message>
        <message>
            <source>add alert</source>
            <translation>Hinweis hinzufügen</translation>
        </message>
        <message>
            <source>alert</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>all-day</source>
            <translation>ganztägig</translation>
        </message>
        <message>
            <source>all-day checkbox label</source>
            <extracomment>English: all-day</extracomment>
            <translation>ganztägig</translation>
        </message>
        <message>
            <source>all-day label</source>
            <extracomment>English: all-day</extracomment>
            <translation>ganztägig</translation>
        </message>
        <message>
            <source>at</source>
            <translation>um</translation>
        </message>
        <message>
            <source>busy indicator</source>
            <translation>Aktivitätsanzeige</translation>
        </message>
        <message>
            <source>button</source>
            <translation>Taste</translation>
        </message>
        <message>
            <source>cell</source>
            <translation>Zelle</translation>
        </message>
        <message>
            <source>check box</source>
            <translation>Markierungsfeld</translation>
        </message>
        <message>
            <source>combo box</source>
            <translation>Kombinationsfeld</translation>
        </message>
        <message>
            <source>date field</source>
            <translation>Datumsfeld</translation>
        </message>
        <message>
            <source>day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>day after</source>
            <translation>Tag danach</translation>
        </message>
        <message>
            <source>day before</source>
            <translation>Tag vorher</translation>
        </message>
        <message>
            <source>day(s)</source>
            <translation>Tag(e)</translation>
        </message>
        <message>
            <source>days after</source>
            <translation>Tage danach</translation>
        </message>
        <message>
            <source>days before</source>
            <translation>Tage vorher</translation>
        </message>
        <message>
            <source>decrement</source>
            <translation>verringern</translation>
        </message>
        <message>
            <source>default alarm string format %@ %@</source>
            <extracomment>English: %@ %@</extracomment>
            <translation>%@ %@</translation>
        </message>
        <message>
            <source>due</source>
            <translation>fällig</translation>
        </message>
        <message>
            <source>end</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>end repeat</source>
            <translation>Wdh. endet</translation>
        </message>
        <message>
            <source>end time zone</source>
            <translation>Zeitzone Ende</translation>
        </message>
        <message>
            <source>ends</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>ends %@</source>
            <translation>endet %@</translation>
        </message>
        <message>
            <source>fifth</source>
            <translation>fünften</translation>
        </message>
        <message>
            <source>first</source>
            <translation>ersten</translation>
        </message>
        <message>
            <source>fourth</source>
            <translation>vierten</translation>
        </message>
        <message>
            <source>grid</source>
            <translation>Raster</translation>
        </message>
        <message>
            <source>group</source>
            <translation>Gruppe</translation>
        </message>
        <message>
            <source>hour after</source>
            <translation>Stunde danach</translation>
        </message>
        <message>
            <source>hour before</source>
            <translation>Stunde vorher</translation>
        </message>
        <message>
            <source>hours</source>
            <translation>Stunden</translation>
        </message>
        <message>
            <source>hours after</source>
            <translation>Stunden danach</translation>
        </message>
        <message>
            <source>hours before</source>
            <translation>Stunden vorher</translation>
        </message>
        <message>
            <source>image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>increment</source>
            <translation>erhöhen</translation>
        </message>
        <message>
            <source>inspector label for the remind when getting in a car setting</source>
            <extracomment>English: Getting in Car</extracomment>
            <translation>Beim Einsteigen ins Auto</translation>
        </message>
        <message>
            <source>inspector label for the remind when getting out of a car setting</source>
            <extracomment>English: Getting out of Car</extracomment>
            <translation>Beim Aussteigen aus dem Auto</translation>
        </message>
        <message>
            <source>itself</source>
            <translation>sich selbst</translation>
        </message>
        <message>
            <source>last</source>
            <translation>letzten</translation>
        </message>
        <message>
            <source>link</source>
            <translation>Link</translation>
        </message>
        <message>
            <source>list</source>
            <translation>Liste</translation>
        </message>
        <message>
            <source>minute after</source>
            <translation>Minute danach</translation>
        </message>
        <message>
            <source>minute before</source>
            <translation>Minute vorher</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>Minuten</translation>
        </message>
        <message>
            <source>minutes after</source>
            <translation>Minuten danach</translation>
        </message>
        <message>
            <source>minutes before</source>
            <translation>Minuten vorher</translation>
        </message>
        <message>
            <source>month(s)</source>
            <translation>Monat(e)</translation>
        </message>
        <message>
            <source>my status</source>
            <translation>Mein Status</translation>
        </message>
        <message>
            <source>next month-XX01</source>
            <extracomment>English: next month</extracomment>
            <translation>nächster Monat</translation>
        </message>
        <message>
            <source>note</source>
            <translation>Notiz</translation>
        </message>
        <message>
            <source>on date-XX02</source>
            <extracomment>English: on date</extracomment>
            <translation>am Datum</translation>
        </message>
        <message>
            <source>pop-up button</source>
            <translation>Einblendmenü</translation>
        </message>
        <message>
            <source>press</source>
            <translation>drücken</translation>
        </message>
        <message>
            <source>previous month-XX01</source>
            <extracomment>English: previous month</extracomment>
            <translation>vorheriger Monat</translation>
        </message>
        <message>
            <source>priority</source>
            <translation>Priorität</translation>
        </message>
        <message>
            <source>private</source>
            <translation>privat</translation>
        </message>
        <message>
            <source>radio button</source>
            <translation>Auswahlknopf</translation>
        </message>
        <message>
            <source>radio group</source>
            <translation>Auswahlgruppe</translation>
        </message>
        <message>
            <source>remind me label</source>
            <extracomment>English: remind me</extracomment>
            <translation>Erinnern</translation>
        </message>
        <message>
            <source>repeat</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>row</source>
            <translation>Zeile</translation>
        </message>
        <message>
            <source>scroll area</source>
            <translation>Rollbereich</translation>
        </message>
        <message>
            <source>second</source>
            <translation>zweiten</translation>
        </message>
        <message>
            <source>show as</source>
            <translation>Anzeigen als</translation>
        </message>
        <message>
            <source>show menu</source>
            <translation>Menü zeigen</translation>
        </message>
        <message>
            <source>slider</source>
            <translation>Schieberegler</translation>
        </message>
        <message>
            <source>start time zone</source>
            <translation>Zeitzone Beginn</translation>
        </message>
        <message>
            <source>starts</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>table</source>
            <translation>Tabelle</translation>
        </message>
        <message>
            <source>text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>text area</source>
            <translation>Textbereich</translation>
        </message>
        <message>
            <source>text field</source>
            <translation>Textfeld</translation>
        </message>
        <message>
            <source>third</source>
            <translation>dritten</translation>
        </message>
        <message>
            <source>time</source>
            <translation>Mal</translation>
        </message>
        <message>
            <source>time zone</source>
            <translation>Zeitzone</translation>
        </message>
        <message>
            <source>time zone clarifier format %@ %@</source>
            <extracomment>English: %@ %@</extracomment>
            <translation>%@ %@</translation>
        </message>
        <message>
            <source>times</source>
            <translation>Mal</translation>
        </message>
        <message>
            <source>token</source>
            <translation>Symbol</translation>
        </message>
        <message>
            <source>travel time</source>
            <translation>Wegzeit</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>unbekannt</translation>
        </message>
        <message>
            <source>week(s) on:</source>
            <translation>Woche(n) am:</translation>
        </message>
        <message>
            <source>weekday</source>
            <translation>Werktag</translation>
        </message>
        <message>
            <source>weekend day</source>
            <translation>Wochenendtag</translation>
        </message>
        <message>
            <source>window</source>
            <translation>Fenster</translation>
        </message>
        <message>
            <source>year(s) in:</source>
            <translation>Jahr(e) im:</translation>
        </message>
        <message>
            <source>“%@” can’t be shown here. A change replaces it.</source>
            <translation>„%@“ kann hier nicht angezeigt werden. Eine Änderung ersetzt es.</translation>
        </message>
    </context>
    <context>
        <name>InlineInspector</name>
        <message>
            <source>Accept</source>
            <translation>Annehmen</translation>
        </message>
        <message>
            <source>Add Attachment</source>
            <extracomment>English: Add Attachment…</extracomment>
            <translation>Anhang hinzufügen …</translation>
        </message>
        <message>
            <source>Add Comments</source>
            <translation>Kommentar hinzufügen</translation>
        </message>
        <message>
            <source>Add to Rolodeck</source>
            <translation>Zu Rolodeck hinzufügen</translation>
        </message>
        <message>
            <source>Check Availability</source>
            <extracomment>English: Check Availability…</extracomment>
            <translation>Verfügbarkeit prüfen …</translation>
        </message>
        <message>
            <source>Copy Invitee Address</source>
            <translation>Adresse des Teilnehmers kopieren</translation>
        </message>
        <message>
            <source>Decline</source>
            <translation>Ablehnen</translation>
        </message>
        <message>
            <source>Error loading %@</source>
            <translation>Fehler beim Laden von %@</translation>
        </message>
        <message>
            <source>Error loading attendee</source>
            <translation>Fehler beim Laden des Teilnehmers</translation>
        </message>
        <message>
            <source>Invite Again</source>
            <translation>Erneut einladen</translation>
        </message>
        <message>
            <source>Loading %@\U2026</source>
            <extracomment>English: Loading %@…</extracomment>
            <translation>%@ wird geladen …</translation>
        </message>
        <message>
            <source>Maybe</source>
            <translation>Vielleicht</translation>
        </message>
        <message>
            <source>Optional</source>
            <translation>Optional</translation>
        </message>
        <message>
            <source>Remove Group</source>
            <translation>Gruppe entfernen</translation>
        </message>
        <message>
            <source>Remove Invitee</source>
            <translation>Teilnehmer entfernen</translation>
        </message>
        <message>
            <source>Remove Location</source>
            <translation>Ort entfernen</translation>
        </message>
        <message>
            <source>Remove Resource</source>
            <translation>Ressource entfernen</translation>
        </message>
        <message>
            <source>Report Junk…</source>
            <translation>Als unerwünscht melden …</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>E-Mail senden</translation>
        </message>
        <message>
            <source>Shared By %@</source>
            <translation>Geteilt von %@</translation>
        </message>
        <message>
            <source>Shared With:</source>
            <translation>Geteilt mit:</translation>
        </message>
        <message>
            <source>Show Contact Card</source>
            <translation>Kontaktkarte zeigen</translation>
        </message>
        <message>
            <source>This invitation is from an unknown contact.</source>
            <translation>Diese Einladung stammt von einem unbekannten Kontakt.</translation>
        </message>
        <message>
            <source>Unable to find file “%@”</source>
            <translation>Datei „%@“ nicht gefunden</translation>
        </message>
        <message>
            <source>View &amp; Edit</source>
            <translation>Lesen und bearbeiten</translation>
        </message>
        <message>
            <source>View Only</source>
            <translation>Nur lesen</translation>
        </message>
        <message>
            <source>comments</source>
            <translation>Kommentare</translation>
        </message>
    </context>
    <context>
        <name>Pendra</name>
        <message>
            <source> in %@</source>
            <translation> im %@</translation>
        </message>
        <message>
            <source> in weeks %@ of the year</source>
            <translation> in den Kalenderwochen %@</translation>
        </message>
        <message>
            <source> on %@</source>
            <translation>: %@</translation>
        </message>
        <message>
            <source> on days %@ of the year</source>
            <translation> an den Tagen %@ des Jahres</translation>
        </message>
        <message>
            <source> on the %@</source>
            <translation> am %@</translation>
        </message>
        <message>
            <source>%1$@ until %2$@</source>
            <translation>%1$@ bis %2$@</translation>
        </message>
        <message>
            <source>%1$@, %2$ld times</source>
            <translation>%1$@, %2$ld-mal</translation>
        </message>
        <message>
            <source>%@ to last</source>
            <translation>%@ von hinten</translation>
        </message>
        <message>
            <source>%@ to last day</source>
            <translation>%@-letzten Tag</translation>
        </message>
        <message>
            <source>%@, once</source>
            <translation>%@, einmal</translation>
        </message>
        <message>
            <source>, only the %@ of these days</source>
            <translation>, davon nur der %@</translation>
        </message>
        <message>
            <source>A calendar needs a name.</source>
            <translation>Ein Kalender braucht einen Namen.</translation>
        </message>
        <message>
            <source>An attached file could not be copied.</source>
            <translation>Eine angehängte Datei konnte nicht kopiert werden.</translation>
        </message>
        <message>
            <source>An event with invitees cannot be moved to that account.</source>
            <translation>Ein Ereignis mit Teilnehmern kann nicht in diesen Account bewegt werden.</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Kalender</translation>
        </message>
        <message>
            <source>Every %ld days</source>
            <translation>Alle %ld Tage</translation>
        </message>
        <message>
            <source>Every %ld months</source>
            <translation>Alle %ld Monate</translation>
        </message>
        <message>
            <source>Every %ld weeks</source>
            <translation>Alle %ld Wochen</translation>
        </message>
        <message>
            <source>Every %ld years</source>
            <translation>Alle %ld Jahre</translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>Every month</source>
            <translation>Monatlich</translation>
        </message>
        <message>
            <source>Every week</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Every year</source>
            <translation>Jährlich</translation>
        </message>
        <message>
            <source>On This Computer</source>
            <translation>Auf diesem Computer</translation>
        </message>
        <message>
            <source>That calendar cannot be changed.</source>
            <translation>Dieser Kalender kann nicht geändert werden.</translation>
        </message>
        <message>
            <source>That calendar does not hold this kind of item.</source>
            <translation>Dieser Kalender kann solche Objekte nicht aufnehmen.</translation>
        </message>
        <message>
            <source>The calendar database could not be opened.</source>
            <translation>Die Kalenderdatenbank konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>The calendar database could not be read or written.</source>
            <translation>Die Kalenderdatenbank konnte nicht gelesen oder geschrieben werden.</translation>
        </message>
        <message>
            <source>The calendar database is damaged.</source>
            <translation>Die Kalenderdatenbank ist beschädigt.</translation>
        </message>
        <message>
            <source>The calendar database is in use by another program.</source>
            <translation>Die Kalenderdatenbank wird von einem anderen Programm verwendet.</translation>
        </message>
        <message>
            <source>The calendar database is read-only.</source>
            <translation>Die Kalenderdatenbank ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>The calendar database was made by a newer version.</source>
            <translation>Die Kalenderdatenbank wurde von einer neueren Version erstellt.</translation>
        </message>
        <message>
            <source>The calendar is not in an account.</source>
            <translation>Der Kalender gehört zu keinem Account.</translation>
        </message>
        <message>
            <source>The disk is full.</source>
            <translation>Das Volume ist voll.</translation>
        </message>
        <message>
            <source>The event must start before it ends.</source>
            <translation>Das Ereignis muss beginnen, bevor es endet.</translation>
        </message>
        <message>
            <source>The event needs a start and an end.</source>
            <translation>Das Ereignis braucht einen Beginn und ein Ende.</translation>
        </message>
        <message>
            <source>The file is not a calendar database.</source>
            <translation>Die Datei ist keine Kalenderdatenbank.</translation>
        </message>
        <message>
            <source>The item has been deleted.</source>
            <translation>Das Objekt wurde gelöscht.</translation>
        </message>
        <message>
            <source>The item is not in a calendar.</source>
            <translation>Das Objekt gehört zu keinem Kalender.</translation>
        </message>
        <message>
            <source>The object cannot be saved in this calendar database.</source>
            <translation>Das Objekt kann in dieser Kalenderdatenbank nicht gesichert werden.</translation>
        </message>
        <message>
            <source>The repeat rule is not valid.</source>
            <translation>Die Wiederholungsregel ist ungültig.</translation>
        </message>
        <message>
            <source>all days</source>
            <translation>jeden Tag</translation>
        </message>
        <message>
            <source>day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>every %@</source>
            <translation>jeden %@</translation>
        </message>
        <message>
            <source>last</source>
            <translation>letzte</translation>
        </message>
        <message>
            <source>last day</source>
            <translation>letzten Tag</translation>
        </message>
        <message>
            <source>the %1$@ %2$@</source>
            <translation>der %1$@ %2$@</translation>
        </message>
        <message>
            <source>weekday</source>
            <translation>Werktag</translation>
        </message>
        <message>
            <source>weekdays</source>
            <translation>Werktage</translation>
        </message>
        <message>
            <source>weekend day</source>
            <translation>Wochenendtag</translation>
        </message>
        <message>
            <source>weekends</source>
            <translation>Wochenende</translation>
        </message>
    </context>
    <context>
        <name>iTIP</name>
        <message>
            <source>Add to Calendar</source>
            <translation>Zum Kalender hinzufügen</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Anwenden</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Weiterleiten</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>Ignorieren</translation>
        </message>
        <message>
            <source>Propose</source>
            <translation>Vorschlagen</translation>
        </message>
        <message>
            <source>Reply</source>
            <translation>Antworten</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>Widerrufen</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Show Original</source>
            <translation>Original zeigen</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
    </context>
</TS>
