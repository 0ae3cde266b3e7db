#!/usr/bin/python3
"""Drives the phone page in a real headless Chromium for tst_phone_browser.

The test reads the page's address from the check-off window's code and starts this script with
it. Each step ends with one line on stdout that the test checks against the desktop; the script
then waits for "go" on stdin before the next step, so both sides see every change. A failure is
one line "error <what>" and a non-zero exit.

Arguments: url chromium chromedriver [folder for screenshots]
"""

import os
import sys
import time

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException, StaleElementReferenceException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

HOSTILE = "<img src=x onerror=alert(1)>"
WAIT = 15.0


def say(line):
    print(line, flush=True)


def fail(what):
    say("error " + what)
    sys.exit(1)


def await_go():
    line = sys.stdin.readline()
    if line.strip() != "go":
        fail("expected go, got " + repr(line))


def until(what, condition, timeout=WAIT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            got = condition()
        except StaleElementReferenceException:
            # The page built its rows again between two looks.
            got = None
        if got:
            return got
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def rows(driver):
    """The page's entries as (line, checkbox, row class) in page order."""
    found = []
    for item in driver.find_elements(By.CSS_SELECTOR, "#groups li"):
        label = item.find_element(By.TAG_NAME, "label")
        box = label.find_element(By.CSS_SELECTOR, "input[type=checkbox]")
        found.append((label.text, box, item.get_attribute("class")))
    return found


def box_of(driver, line, nth=0):
    matching = [box for text, box, _ in rows(driver) if text == line]
    return matching[nth] if len(matching) > nth else None


def status(driver):
    return driver.find_element(By.ID, "status").text


def offline(driver, cut):
    driver.set_network_conditions(offline=cut, latency=0, download_throughput=-1 if not cut else 0,
                                  upload_throughput=-1 if not cut else 0)


def main():
    if len(sys.argv) < 4:
        fail("usage: phone_page.py url chromium chromedriver [shots]")
    url, chromium, chromedriver = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) > 4 else ""

    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    options.add_argument("--headless=new")
    options.add_argument("--window-size=390,844")
    options.add_argument("--disable-gpu")
    options.add_argument("--no-first-run")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(executable_path=chromedriver), options=options)
    try:
        # Headless Chromium keeps a wider window than a phone's; the page gets a phone's screen.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
        # An alert raised by any script on the page is noted where the page cannot reach it.
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "window.alert = function () { document.documentElement"
                      ".setAttribute('data-alerted', '1'); };"})
        driver.get(url)
        until("the list", lambda: len(rows(driver)) == 5)

        # Two taps arrive on the desktop.
        box_of(driver, "apples").click()
        box_of(driver, "milk").click()
        until("both checks sent", lambda: status(driver) == "" and
              box_of(driver, "milk").is_selected())
        say("checked 2")
        await_go()

        # Without a network the tap is kept and counted.
        offline(driver, True)
        box_of(driver, "bread").click()
        # Counted, and tried and failed: the page knows the computer is out of reach.
        shown = until("the unsent count", lambda: "1 check not sent yet" in status(driver)
                      and "cannot be reached" in status(driver) and status(driver))
        if not box_of(driver, "bread").is_selected():
            fail("the offline check does not show on the page")
        say("unsent " + shown)
        await_go()

        # Back on the network, the kept tap goes home by itself.
        offline(driver, False)
        until("the kept check sent", lambda: status(driver) == "")
        say("sent")
        await_go()

        # The desktop took the check off apples: the page follows.
        until("apples unchecked", lambda: not any(
            box.is_selected() for text, box, _ in rows(driver) if text == "apples"))
        say("unchecked apples")
        await_go()

        # The hostile name is text in its label, and no script of it ran.
        labels = [text for text, _, _ in rows(driver)]
        if HOSTILE not in labels:
            fail("hostile name not shown as text: " + repr(labels))
        if driver.find_elements(By.CSS_SELECTOR, "#groups img"):
            fail("the hostile name became an element")
        try:
            driver.switch_to.alert
            fail("an alert is open")
        except NoAlertPresentException:
            pass
        if driver.find_element(By.TAG_NAME, "html").get_attribute("data-alerted"):
            fail("a script called alert")
        errors = [entry["message"] for entry in driver.get_log("browser")
                  if entry["level"] == "SEVERE" and "net::" not in entry["message"]]
        if errors:
            fail("the console reports: " + " | ".join(errors))
        say("hostile shown as text")

        if shots:
            driver.save_screenshot(os.path.join(shots, "phone-light.png"))
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
            driver.save_screenshot(os.path.join(shots, "phone-dark.png"))
        say("done")
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
